#include "frm_comb_legit.h"

namespace brelin {

frmCombLegit::frmCombLegit(Context& context)
    : Screen(context, ScreenId::frmCombLegit, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1",
           onWhite(label("lblText1", "Is the epithet combined with a ", arialBold(9.6)))));
    add(in("Shape1", onWhite(label("lblText2", "", arialBold(9.6)))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmCombLegit::activate() {
    Screen::activate();
    control("lblText2").caption = "legitimate " + state().ParentTerm + "?";
}

void frmCombLegit::cmdYes() {
    answer(Outcome::pass);
}

void frmCombLegit::cmdNo() {
    answer(Outcome::fail, ScreenId::frmIncorrect);
}

void frmCombLegit::cmdBack() {
    back();
}

}  // namespace brelin
