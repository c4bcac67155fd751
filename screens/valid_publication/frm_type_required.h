#pragma once

#include "screen.h"

namespace brelin {

// Whether the type was indicated, in the words that the year requires.
class frmTypeRequired : public Screen {
  public:
    explicit frmTypeRequired(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdHelp();
    void cmdBack();
};

}  // namespace brelin
