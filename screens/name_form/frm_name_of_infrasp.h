#pragma once

#include "screen.h"

namespace brelin {

// Infraspecific epithet that claims to hold the type of the next higher rank. Yes fails,
// but opens no verdict: the stage notes it and the check goes on.
class frmNameOfInfrasp : public Screen {
  public:
    explicit frmNameOfInfrasp(Context& context);
    void cmdYes();
    void cmdNo();
    void cmdHelp();
    void cmdBack();
};

}  // namespace brelin
