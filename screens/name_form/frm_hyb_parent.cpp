#include "screen_records.h"

namespace brelin::records {

namespace {

bool hybridSpecies(const Screen&, const ChecklistState& st) {
    return st.RankKind == kinds::HybridSpecies;
}

void compose(Screen& s, ChecklistState& st) {
    s.control("lblNoParent").visible = st.RankKind == kinds::InfraspecificHybrid;
}

}  // namespace

ScreenRecord frmHybParent() {
    ScreenRecord r(ScreenId::frmHybParent);
    r.add(panel("Shape1"));
    r.add(in("Shape1", onWhite(label("lblQuery", "Is at least one parent known or postulated?",
                                     arialBold(9.6)))));
    r.add(hidden(on(colour::yellow,
                    label("lblNoParent",
                          "Infraspecific taxa without declared parentage are permitted, but are "
                          "then accorded non-hybrid rank.",
                          arial(9)))));
    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid, nullptr, StateChange::None, hybridSpecies},
        // An infraspecific hybrid without parents is kept, at non-hybrid rank: the stage skips
        // the other hybrid questions.
        {"cmdNo", Outcome::var},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
