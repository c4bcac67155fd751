#pragma once

#include "screen.h"

namespace brelin {

// Year screen: the year of publication, checked and stored in PubYear.
class frmPubTime : public Screen {
  public:
    explicit frmPubTime(Context& context);
    void activate() override;
    void cmdNext();
    void cmdBack();

  private:
    void refuse(const char* message);
};

}  // namespace brelin
