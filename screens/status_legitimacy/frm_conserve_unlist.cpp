#include "frm_conserve_unlist.h"

namespace brelin {

frmConserveUnlist::frmConserveUnlist(Context& context)
    : Screen(context, ScreenId::frmConserveUnlist, ScreenKind::Question) {
    border = Border::Resizable;
    placement = Placement::Fixed;
    left = 100;
    top = 110;
    add(onWhite(label("lblQuery",
                      "   Is there an earlier legitimate synonym not listed as rejected?",
                      arialBold(10.2))));
    add(button("cmdYes", "Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "No"), [this] { cmdNo(); });
    add(button("cmdBack", "Back", Place::Corner), [this] { cmdBack(); });
}

// The verdict shows the "14" still standing from frmConserve.
void frmConserveUnlist::cmdYes() {
    hideAndShow(ScreenId::frmIncorrect);
}

void frmConserveUnlist::cmdNo() {
    hideAndShow(ScreenId::frmCorrect);
}

void frmConserveUnlist::cmdBack() {
    back();
}

}  // namespace brelin
