#pragma once

#include "screen.h"

namespace brelin {

// Is the subdivision of a family based on the same genus as the family?
class frmRepeatFam : public Screen {
  public:
    explicit frmRepeatFam(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
