#pragma once

#include "screen.h"

namespace brelin {

// Description or diagnosis, a reference to one, or an analysed illustration, in the
// language and with the kind of reference that the year requires.
class frmDesc : public Screen {
  public:
    explicit frmDesc(Context& context);
    void activate() override;
    void cmdNext();
    void cmdHelp();
    void cmdBack();
};

}  // namespace brelin
