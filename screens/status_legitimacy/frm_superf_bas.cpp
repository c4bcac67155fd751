#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen&, ChecklistState& st) {
    // Both verdicts cite the same article, and only a fresh Yes marks the name superfluous:
    // coming back from the Incorrect verdict starts from a cleared flag.
    st.ArticleRef = article::superfluousBasionym;
    st.IsSuperfluous = false;
}

}  // namespace

ScreenRecord frmSuperfBas() {
    ScreenRecord r(ScreenId::frmSuperfBas);
    r.border = Border::Resizable;
    r.placement = Placement::Fixed;
    r.left = 200;
    r.top = 160;
    r.width = 400;
    r.add(panel("Shape1"));
    r.add(
        in("Shape1", onWhite(label("lblQuery", "Was the basionym legitimate?", arialBold(10.2)))));
    // Larger than the usual answer buttons.
    Control yes = button("cmdYes", "Yes");
    yes.large = true;
    r.add(yes);
    Control no = button("cmdNo", "No");
    no.large = true;
    r.add(no);
    r.add(button("cmdBack", "Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::none, ScreenId::frmIncorrect, nullptr, StateChange::Superfluous},
        {"cmdNo", Outcome::none, ScreenId::frmIllegit},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
