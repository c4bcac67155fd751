#pragma once

#include "screen.h"

namespace brelin {

// Notes of frmConserve: what conservation protects a name against, by kind of name.
class frmConserveNotes : public Screen {
  public:
    explicit frmConserveNotes(Context& context);
    void activate() override;
    void cmdCancel();
};

}  // namespace brelin
