#pragma once

#include "screen.h"

namespace brelin {

// Whether the institution that keeps the type was named.
class frmTypeCit : public Screen {
  public:
    explicit frmTypeCit(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
