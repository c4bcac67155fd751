#pragma once

#include "screen.h"

namespace brelin {

// Is the name taken from one of the proscribed works of unorthodox nomenclature?
class frmProscribed : public Screen {
  public:
    explicit frmProscribed(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
