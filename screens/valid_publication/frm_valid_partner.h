#pragma once

#include "screen.h"

namespace brelin {

// Is the name combined with a validly published genus or species?
class frmValidPartner : public Screen {
  public:
    explicit frmValidPartner(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
