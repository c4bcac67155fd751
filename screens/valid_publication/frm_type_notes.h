#pragma once

#include "screen.h"

namespace brelin {

// Notes on types, opened from frmTypeRequired; what the type is follows the kind of name.
class frmTypeNotes : public Screen {
  public:
    explicit frmTypeNotes(Context& context);
    void activate() override;
    void cmdCancel();
};

}  // namespace brelin
