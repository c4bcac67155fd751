#pragma once

#include "screen.h"

namespace brelin {

// Homonym question for subdivisions of a genus or species and infraspecific hybrids.
class frmHomoSub : public Screen {
  public:
    explicit frmHomoSub(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdHelp();
    void cmdBack();
};

}  // namespace brelin
