#pragma once

#include "screen.h"

namespace brelin {

// Is the name listed as conserved, as rejected, or neither?
class frmConserve : public Screen {
  public:
    explicit frmConserve(Context& context);
    void activate() override;
    void cmdNext();
    void cmdHelp();
    void cmdBack();
};

}  // namespace brelin
