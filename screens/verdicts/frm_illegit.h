#pragma once

#include "verdict_screen.h"

namespace brelin {

class frmIllegit : public VerdictScreen {
  public:
    explicit frmIllegit(Context& context);
    void activate() override;
};

}  // namespace brelin
