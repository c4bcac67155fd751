#pragma once

#include "verdict_screen.h"

namespace brelin {

// A verdict of the family, kept as a class of its own so that a check can build on it.
class frmIllegit : public VerdictScreen {
  public:
    explicit frmIllegit(Context& context);
};

}  // namespace brelin
