#pragma once

#include "screen.h"

namespace brelin {

// For an early infraspecific name of unclear rank: was only one such rank admitted?
class frmRelOrderVar : public Screen {
  public:
    explicit frmRelOrderVar(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
