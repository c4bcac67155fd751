#pragma once

#include "screen.h"

namespace brelin {

// After a No on frmNameOfFamLegit: what the family name is based on instead. Both answers
// open a verdict; the screen leaves no outcome word.
class frmNameOfFamInval : public Screen {
  public:
    explicit frmNameOfFamInval(Context& context);
    void cmdNext();
    void cmdBack();
};

}  // namespace brelin
