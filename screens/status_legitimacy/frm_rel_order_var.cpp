#include "frm_rel_order_var.h"

namespace brelin {

frmRelOrderVar::frmRelOrderVar(Context& context)
    : Screen(context, ScreenId::frmRelOrderVar, ScreenKind::Question) {
    border = Border::Resizable;
    placement = Placement::Fixed;
    left = 180;
    top = 140;
    add(onWhite(label("lblQuery",
                      "  Was only one infraspecific rank admitted in the whole publication?",
                      arialBold(10.2))));
    add(on(colour::paleYellow,
           label("lblNote", "   If yes, varietal rank can be assumed", arial(9.6))));
    add(button("cmdYes", "Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "No"), [this] { cmdNo(); });
    add(button("cmdBack", "Back", Place::Corner), [this] { cmdBack(); });
}

void frmRelOrderVar::cmdYes() {
    ScreenOutcome = Outcome::pass;
    state().RankMisplaced = false;
    hideSelf();
}

void frmRelOrderVar::cmdNo() {
    ScreenOutcome = Outcome::fail;
    state().RankMisplaced = true;  // the Incorrect verdict shows its rank note
    hideAndShow(ScreenId::frmIncorrect);
}

void frmRelOrderVar::cmdBack() {
    back();
}

}  // namespace brelin
