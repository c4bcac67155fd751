#pragma once

#include "screen.h"

namespace brelin {

// Does the subdivision repeat the name or epithet of an illegitimate genus or species?
class frmRepeatIllegit : public Screen {
  public:
    explicit frmRepeatIllegit(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
