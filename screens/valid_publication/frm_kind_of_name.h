#pragma once

#include "screen.h"

namespace brelin {

// Original name, or one based on a validly published name or epithet. The stage reads the
// selection of optOriginal itself.
class frmKindOfName : public Screen {
  public:
    explicit frmKindOfName(Context& context);
    void activate() override;
    void cmdNext();
    void cmdBack();
};

}  // namespace brelin
