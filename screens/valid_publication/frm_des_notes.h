#pragma once

#include "screen.h"

namespace brelin {

// Notes on the description, opened from frmDesc.
class frmDesNotes : public Screen {
  public:
    explicit frmDesNotes(Context& context);
    void cmdCancel();
};

}  // namespace brelin
