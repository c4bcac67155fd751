#pragma once

#include "screen.h"

namespace brelin {

// Reference to the basionym, as strict as the year of publication requires.
class frmCombBas : public Screen {
  public:
    explicit frmCombBas(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdHelp();
    void cmdBack();
};

}  // namespace brelin
