#pragma once

#include "screen.h"

namespace brelin {

// Notes on forming the names of hybrid genera and of their subdivisions.
class frmHybGenHelp : public Screen {
  public:
    explicit frmHybGenHelp(Context& context);
    void cmdCancel();
};

}  // namespace brelin
