#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    s.control("lblInfo1").visible = st.RankKind == kinds::Family;
}

}  // namespace

ScreenRecord frmConserve() {
    ScreenRecord r(ScreenId::frmConserve);
    r.add(frame("fraConserve", "Is the name listed as:", arialBold()));
    r.add(in("fraConserve", option("Option1", "Conserved")));
    r.add(in("fraConserve", option("Option2", "Rejected")));
    r.add(in("fraConserve", option("Option3", "Neither?")));
    // Only the very first showing starts on "Neither?"; later ones keep the last choice.
    r.control("Option3").checked = true;
    r.add(label("lblInfo2", "If in doubt look it up in Appendix to Code.", arial(9.6)));
    r.add(hidden(label("lblInfo1", "Many family names have been conserved.", arial(9.6))));
    r.add(button("cmdNext", "&Next"));
    r.add(button("cmdHelp", "&Help"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"Option1", Outcome::conserve},
        // The verdict shows the reference that the stage set.
        {"Option2", Outcome::reject, ScreenId::frmIncorrect},
        {"cmdNext", Outcome::neither},
    };
    r.notes = {{"cmdHelp", ScreenId::frmConserveNotes}};
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
