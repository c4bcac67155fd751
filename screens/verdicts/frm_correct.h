#pragma once

#include "verdict_screen.h"

namespace brelin {

class frmCorrect : public VerdictScreen {
  public:
    explicit frmCorrect(Context& context);
};

}  // namespace brelin
