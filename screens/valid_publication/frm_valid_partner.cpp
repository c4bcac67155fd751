#include "code_dates.h"
#include "screen_records.h"

namespace brelin::records {

namespace {

bool genus(const Screen&, const ChecklistState& st) {
    return st.RankKind == kinds::Genus;
}

void compose(Screen& s, ChecklistState& st) {
    s.control("lblQuery").caption = "Is it combined with a valid " + st.ParentTerm + "?";
    // Only the species of the starting-point years are covered by the note.
    const bool startingYears = codeDate::inSpeciesPlantarumYears(st.PubYear);
    s.control("lblNote").visible = st.RankKind == kinds::Species && startingYears;
}

}  // namespace

ScreenRecord frmValidPartner() {
    ScreenRecord r(ScreenId::frmValidPartner);
    r.add(panel("Shape1"));
    r.add(in("Shape1", onWhite(label("lblQuery", "", arialBold()))));
    r.add(
        hidden(label("lblNote",
                     "Names in Vorstadius' Species Plantarum are treated as validly combined with "
                     "genera in first subsequent edition of Genera Plantarum.",
                     arial(9.6))));
    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::pass},
        // A genus needs no valid partner name.
        {"cmdNo", Outcome::pass, std::nullopt, nullptr, StateChange::None, genus},
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
