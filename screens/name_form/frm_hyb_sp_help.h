#pragma once

#include "screen.h"

namespace brelin {

// Notes on naming hybrid species and infraspecific hybrids.
class frmHybSpHelp : public Screen {
  public:
    explicit frmHybSpHelp(Context& context);
    void cmdCancel();
};

}  // namespace brelin
