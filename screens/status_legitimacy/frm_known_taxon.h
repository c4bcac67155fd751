#pragma once

#include "screen.h"

namespace brelin {

// Can the name be applied to a recognizable taxon?
class frmKnownTaxon : public Screen {
  public:
    explicit frmKnownTaxon(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
