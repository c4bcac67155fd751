#pragma once

#include "screen.h"

namespace brelin {

// Does the subdivision repeat the name of its adopted genus or species unaltered?
class frmRepeat : public Screen {
  public:
    explicit frmRepeat(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
