#pragma once

#include "screen.h"

namespace brelin {

// Whether name and epithet were actually put together to form the new combination.
class frmCombMade : public Screen {
  public:
    explicit frmCombMade(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
