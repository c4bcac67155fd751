#pragma once

#include "screen.h"

namespace brelin {

// Does the subdivision of a family include the type of its adopted family?
class frmIncludeTypeFam : public Screen {
  public:
    explicit frmIncludeTypeFam(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
