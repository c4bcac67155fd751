#include "frm_hyb_rank.h"

namespace brelin {

frmHybRank::frmHybRank(Context& context)
    : Screen(context, ScreenId::frmHybRank, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblQuery", "Is the rank correct?", arialBold(9.6)))));
    add(label("Label1", "The rank should be that of the parents, or the lowest if unequal.",
              arial(9)));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmHybRank::cmdYes() {
    answer(Outcome::pass);
}

void frmHybRank::cmdNo() {
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmHybRank::cmdBack() {
    back();
}

}  // namespace brelin
