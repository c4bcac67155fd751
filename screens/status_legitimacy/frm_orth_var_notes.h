#pragma once

#include "screen.h"

namespace brelin {

// Notes on orthographic variants and confusable names, opened from either homonym question.
class frmOrthVarNotes : public Screen {
  public:
    explicit frmOrthVarNotes(Context& context);
    void cmdCancel();
};

}  // namespace brelin
