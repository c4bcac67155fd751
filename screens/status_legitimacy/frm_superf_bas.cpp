#include "frm_superf_bas.h"

namespace brelin {

frmSuperfBas::frmSuperfBas(Context& context)
    : Screen(context, ScreenId::frmSuperfBas, ScreenKind::Question) {
    border = Border::Resizable;
    placement = Placement::Fixed;
    left = 200;
    top = 160;
    width = 400;
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblQuery", "Was the basionym legitimate?", arialBold(10.2)))));
    // Larger than the usual answer buttons.
    Control yes = button("cmdYes", "Yes");
    yes.large = true;
    add(yes, [this] { cmdYes(); });
    Control no = button("cmdNo", "No");
    no.large = true;
    add(no, [this] { cmdNo(); });
    add(button("cmdBack", "Back", Place::Corner), [this] { cmdBack(); });
}

void frmSuperfBas::activate() {
    Screen::activate();
    // Both verdicts cite the same article, and only a fresh Yes marks the name superfluous:
    // coming back from the Incorrect verdict starts from a cleared flag.
    state().ArticleRef = "52.3";
    state().IsSuperfluous = false;
}

void frmSuperfBas::cmdYes() {
    state().IsSuperfluous = true;
    hideAndShow(ScreenId::frmIncorrect);
}

void frmSuperfBas::cmdNo() {
    hideAndShow(ScreenId::frmIllegit);
}

void frmSuperfBas::cmdBack() {
    back();
}

}  // namespace brelin
