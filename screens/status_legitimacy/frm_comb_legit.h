#pragma once

#include "screen.h"

namespace brelin {

// Is the epithet combined with a legitimate genus or species?
class frmCombLegit : public Screen {
  public:
    explicit frmCombLegit(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
