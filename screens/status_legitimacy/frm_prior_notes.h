#pragma once

#include "screen.h"

namespace brelin {

// Notes on priority, opened by Help on the priority question.
class frmPriorNotes : public Screen {
  public:
    explicit frmPriorNotes(Context& context);
    void cmdCancel();
};

}  // namespace brelin
