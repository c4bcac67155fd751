#pragma once

#include "screen.h"

namespace brelin {

// For a superfluous combination: was its basionym legitimate? Both answers open a verdict.
class frmSuperfBas : public Screen {
  public:
    explicit frmSuperfBas(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
