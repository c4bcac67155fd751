#pragma once

#include "screen.h"

namespace brelin {

// Does the subdivision include the type of its adopted genus or species?
class frmIncludeType : public Screen {
  public:
    explicit frmIncludeType(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
