#pragma once

#include "screen.h"

namespace brelin {

// For a conserved name other than a family name: is there an earlier synonym that the
// list does not reject? Both answers open a verdict; no outcome word is left.
class frmConserveUnlist : public Screen {
  public:
    explicit frmConserveUnlist(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
