#include "code_dates.h"
#include "screen_records.h"

namespace brelin::records {

namespace {

bool rankMustBeIndicated(const Screen&, const ChecklistState& st) {
    return codeDate::rankIndicated.from(st.PubYear);
}

bool earlyInfraspecific(const Screen&, const ChecklistState& st) {
    return st.RankKind == kinds::SubdivisionOfSpecies &&
           codeDate::oneInfraspecificRank.before(st.PubYear);
}

void compose(Screen& s, ChecklistState& st) {
    // The flag reflects only the answer given at this showing.
    st.RankMisplaced = false;
    // Family subdivisions have standard endings only from their date.
    s.control("lblFam").visible = codeDate::familySubdivisionEndings.from(st.PubYear) &&
                                  st.RankKind == kinds::SubdivisionOfFamily;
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
        // From its date an unclear rank means the name was never validly published.
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid, nullptr, StateChange::None,
         rankMustBeIndicated},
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
