#pragma once

#include "verdict_screen.h"

namespace brelin {

class frmUncertainApp : public VerdictScreen {
  public:
    explicit frmUncertainApp(Context& context);
};

}  // namespace brelin
