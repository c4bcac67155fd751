#pragma once

#include "screen.h"

namespace brelin {

// Notes on the spelling of specific and infraspecific epithets.
class frmOrthSpHelp : public Screen {
  public:
    explicit frmOrthSpHelp(Context& context);
    void cmdCancel();
};

}  // namespace brelin
