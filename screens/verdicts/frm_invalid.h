#pragma once

#include "verdict_screen.h"

namespace brelin {

class frmInvalid : public VerdictScreen {
  public:
    explicit frmInvalid(Context& context);
    void activate() override;
};

}  // namespace brelin
