#pragma once

#include "screen.h"

namespace brelin {

// Hybrid genus or subdivision, first question: are the parents stated?
class frmNameOfHybGen : public Screen {
  public:
    explicit frmNameOfHybGen(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
