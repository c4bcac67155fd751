#pragma once

#include "screen.h"

namespace brelin {

// Family or subdivision of a family: is the name based on a legitimate included genus?
class frmNameOfFamLegit : public Screen {
  public:
    explicit frmNameOfFamLegit(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
