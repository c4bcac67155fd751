#pragma once

#include "verdict_screen.h"

namespace brelin {

class frmMisapplied : public VerdictScreen {
  public:
    explicit frmMisapplied(Context& context);
};

}  // namespace brelin
