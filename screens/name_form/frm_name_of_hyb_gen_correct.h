#pragma once

#include "screen.h"

namespace brelin {

// Hybrid genus or subdivision, third question: are the stated parents' names correct?
// A No makes the name incorrect rather than invalid.
class frmNameOfHybGenCorrect : public Screen {
  public:
    explicit frmNameOfHybGenCorrect(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
