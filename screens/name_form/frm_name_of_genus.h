#pragma once

#include "screen.h"

namespace brelin {

// Generic name: the user ticks each fault the name has; any tick makes it invalid.
class frmNameOfGenus : public Screen {
  public:
    explicit frmNameOfGenus(Context& context);
    void activate() override;
    void cmdNext();
    void cmdHelp();
    void cmdBack();
};

}  // namespace brelin
