#pragma once

#include "verdict_screen.h"

namespace brelin {

class frmAutonym : public VerdictScreen {
  public:
    explicit frmAutonym(Context& context);
    void activate() override;
};

}  // namespace brelin
