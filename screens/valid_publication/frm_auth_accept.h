#pragma once

#include "screen.h"

namespace brelin {

// Acceptance by the author, with notes on what that rules out.
class frmAuthAccept : public Screen {
  public:
    explicit frmAuthAccept(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
