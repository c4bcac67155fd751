#pragma once

#include "screen.h"

namespace brelin {

// For a subdivision: does its rank stand in the correct relative order of the ranks?
class frmRelOrder : public Screen {
  public:
    explicit frmRelOrder(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdBack();
};

}  // namespace brelin
