#pragma once

#include "screen.h"

namespace brelin {

// After a later homonym: was its author unaware of the earlier name? Both answers open a
// verdict, and the screen stays up beneath it.
class frmUnaware : public Screen {
  public:
    explicit frmUnaware(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
