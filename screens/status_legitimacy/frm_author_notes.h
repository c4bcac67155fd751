#pragma once

#include "screen.h"

namespace brelin {

// Notes on author citation, opened from the priority question.
class frmAuthorNotes : public Screen {
  public:
    explicit frmAuthorNotes(Context& context);
    void cmdCancel();
};

}  // namespace brelin
