#pragma once

#include "screen.h"

namespace brelin {

// The last question of every check: priority. Both answers open a verdict.
class frmPriority : public Screen {
  public:
    explicit frmPriority(Context& context);
    void activate() override;
    void cmdYes();
    void cmdNo();
    void cmdHelp();
    void cmdAuthorNotes();
    void cmdBack();
};

}  // namespace brelin
