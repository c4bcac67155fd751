#pragma once

#include "screen.h"

namespace brelin {

// Rank screen: the kind of name under check, which sets RankKind, NameTerm and ParentTerm.
class frmRank : public Screen {
  public:
    explicit frmRank(Context& context);
    void cmdNext();
    void cmdBack();

  private:
    void optionChanged();
};

}  // namespace brelin
