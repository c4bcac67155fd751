#pragma once

#include "verdict_screen.h"

namespace brelin {

class frmIncorrect : public VerdictScreen {
  public:
    explicit frmIncorrect(Context& context);
    void activate() override;
};

}  // namespace brelin
