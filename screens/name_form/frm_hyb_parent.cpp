#include "frm_hyb_parent.h"

namespace brelin {

frmHybParent::frmHybParent(Context& context)
    : Screen(context, ScreenId::frmHybParent, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblQuery", "Is at least one parent known or postulated?",
                                   arialBold(9.6)))));
    add(hidden(on(colour::yellow,
                  label("lblNoParent",
                        "Infraspecific taxa without declared parentage are permitted, but are "
                        "then accorded non-hybrid rank.",
                        arial(9)))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmHybParent::activate() {
    Screen::activate();
    control("lblNoParent").visible = state().RankKind == kinds::InfraspecificHybrid;
}

void frmHybParent::cmdYes() {
    answer(Outcome::pass);
}

void frmHybParent::cmdNo() {
    if (state().RankKind == kinds::HybridSpecies) {
        answer(Outcome::fail, ScreenId::frmInvalid);
    } else {
        // An infraspecific hybrid without parents is kept, at non-hybrid rank: the stage
        // skips the other hybrid questions.
        answer(Outcome::var);
    }
}

void frmHybParent::cmdBack() {
    back();
}

}  // namespace brelin
