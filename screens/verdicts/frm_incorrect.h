#pragma once

#include "verdict_screen.h"

namespace brelin {

// A verdict of the family, kept as a class of its own so that a check can build on it.
class frmIncorrect : public VerdictScreen {
  public:
    explicit frmIncorrect(Context& context);
};

}  // namespace brelin
