#pragma once

#include "screen.h"

namespace brelin {

// Homonym question for names of families, genera, species and hybrids.
class frmHomoName : public Screen {
  public:
    explicit frmHomoName(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdHelp();
    void cmdBack();
};

}  // namespace brelin
