#pragma once

#include "screen.h"

namespace brelin {

// Hybrid species or infraspecific hybrid, third question: is the rank correct?
class frmHybRank : public Screen {
  public:
    explicit frmHybRank(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
