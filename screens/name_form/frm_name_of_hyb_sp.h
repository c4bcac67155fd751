#pragma once

#include "screen.h"

namespace brelin {

// Hybrid species or infraspecific hybrid, second question: is the name correctly formed?
class frmNameOfHybSp : public Screen {
  public:
    explicit frmNameOfHybSp(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdHelp();
    void cmdBack();
};

}  // namespace brelin
