#pragma once

#include "screen.h"

namespace brelin {

// Title screen: shown at start-up and whenever the user backs out of the rank screen.
class frmBotSplash : public Screen {
  public:
    explicit frmBotSplash(Context& context);
    void cmdNext();
    void cmdExit();
};

}  // namespace brelin
