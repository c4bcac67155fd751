#pragma once

#include "screen.h"

namespace brelin {

// Subdivision of a genus: one forbidden form of the epithet. Here Yes is the failing answer.
class frmNameOfSubgen : public Screen {
  public:
    explicit frmNameOfSubgen(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdHelp();
    void cmdBack();
};

}  // namespace brelin
