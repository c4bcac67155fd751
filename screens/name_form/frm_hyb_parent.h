#pragma once

#include "screen.h"

namespace brelin {

// Hybrid species or infraspecific hybrid, first question: is a parent known or postulated?
class frmHybParent : public Screen {
  public:
    explicit frmHybParent(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
