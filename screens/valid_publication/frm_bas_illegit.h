#pragma once

#include "screen.h"

namespace brelin {

// Whether the basionym of a combination below genus was legitimate.
class frmBasIllegit : public Screen {
  public:
    explicit frmBasIllegit(Context& context);
    void activate() override;
    void optLegit();
    void optIllegit();
    void cmdNext();
    void cmdBack();

  private:
    void showPanel(bool visible);
};

}  // namespace brelin
