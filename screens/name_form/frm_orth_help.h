#pragma once

#include "screen.h"

namespace brelin {

// Notes on the spelling of generic names and of the epithets of generic subdivisions.
class frmOrthHelp : public Screen {
  public:
    explicit frmOrthHelp(Context& context);
    void activate() override;
    void cmdCancel();
};

}  // namespace brelin
