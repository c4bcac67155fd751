#pragma once

#include "screen.h"

namespace brelin {

// Specific epithet: the user ticks each fault the epithet has; any tick makes it invalid.
class frmNameOfSp : public Screen {
  public:
    explicit frmNameOfSp(Context& context);
    void cmdNext();
    void cmdHelp();
    void cmdBack();
};

}  // namespace brelin
