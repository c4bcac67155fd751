#pragma once

#include "screen.h"

namespace brelin {

// Superfluity question: was the name superfluous when it was published?
class frmSuperfl : public Screen {
  public:
    explicit frmSuperfl(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
