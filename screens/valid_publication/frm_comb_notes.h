#pragma once

#include "screen.h"

namespace brelin {

// Notes on the special cases of wrongful reference, opened from frmCombBas.
class frmCombNotes : public Screen {
  public:
    explicit frmCombNotes(Context& context);
    void cmdCancel();
};

}  // namespace brelin
