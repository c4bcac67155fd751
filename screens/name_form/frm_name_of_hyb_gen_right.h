#pragma once

#include "screen.h"

namespace brelin {

// Hybrid genus or subdivision, second question: is the name correctly formed?
class frmNameOfHybGenRight : public Screen {
  public:
    explicit frmNameOfHybGenRight(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdHelp();
    void cmdBack();
};

}  // namespace brelin
