#pragma once

#include "screen.h"

namespace brelin {

// Whether the requirements of valid publication were met at once, or piecemeal and then
// completed by a full and direct reference to all the parts.
class frmDescrPiecemeal : public Screen {
  public:
    explicit frmDescrPiecemeal(Context& context);
    void activate() override;
    void opt1();
    void opt2();
    void cmdNext();
    void cmdBack();

  private:
    void showBox(bool visible);
};

}  // namespace brelin
