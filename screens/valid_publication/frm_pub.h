#pragma once

#include "screen.h"

namespace brelin {

// Effective publication: three tick boxes whose rules follow the year of publication.
class frmPub : public Screen {
  public:
    explicit frmPub(Context& context);
    void activate() override;
    void cmdNext();
    void cmdBack();
};

}  // namespace brelin
