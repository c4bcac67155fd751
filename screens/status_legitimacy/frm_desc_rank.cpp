#include "screen_records.h"

namespace brelin::records {

namespace {

bool after1952(const Screen&, const ChecklistState& st) {
    return st.PubYear > 1952;
}

bool earlyInfraspecific(const Screen&, const ChecklistState& st) {
    return st.RankKind == kinds::SubdivisionOfSpecies && st.PubYear < 1890;
}

void compose(Screen& s, ChecklistState& st) {
    // The flag reflects only the answer given at this showing.
    st.RankMisplaced = false;
    // Family subdivisions have standard endings only after 1885.
    s.control("lblFam").visible = st.PubYear > 1885 && st.RankKind == kinds::SubdivisionOfFamily;
}

}  // namespace

ScreenRecord frmDescRank() {
    ScreenRecord r(ScreenId::frmDescRank);
    r.add(panel("Shape1"));
    r.add(in("Shape1", onWhite(label("lblQuery", "Was the rank of the name clearly indicated?",
                                     arialBold(9.6)))));
    r.add(
        hidden(label("lblFam",
                     "The ending of the name can be taken to indicate rank, unless it would cause "
                     "conflict",
                     arial(9))));
    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::pass},
        // After 1952 an unclear rank means the name was never validly published.
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid, nullptr, StateChange::None, after1952},
        // An early infraspecific name may still be a variety: the stage asks about the ranks the
        // work admitted, with no verdict yet.
        {"cmdNo", Outcome::var, std::nullopt, nullptr, StateChange::None, earlyInfraspecific},
        // The flag is set before the verdict's activation reads it.
        {"cmdNo", Outcome::fail, ScreenId::frmIncorrect, nullptr, StateChange::RankMisplaced},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
