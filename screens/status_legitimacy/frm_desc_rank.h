#pragma once

#include "screen.h"

namespace brelin {

// Was the rank of the name clearly indicated?
class frmDescRank : public Screen {
  public:
    explicit frmDescRank(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
