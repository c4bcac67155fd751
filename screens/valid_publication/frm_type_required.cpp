#include "code_dates.h"
#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    const auto year = st.PubYear;
    s.control("lblQuery").caption =
        codeDate::typeWord.from(year)
            ? "Was the type of the name indicated, including the word 'type' or its equivalent?"
            : "Was the type of the name indicated?";
    s.control("lblLecto").visible = codeDate::designatedHere.from(year);
}

}  // namespace

ScreenRecord frmTypeRequired() {
    ScreenRecord r(ScreenId::frmTypeRequired);
    r.add(panel("Shape1"));
    r.add(in("Shape1", label("lblQuery", "", arialBold())));
    r.add(label(
        "lblLecto",
        "For Lecto-, Neo- and Epi-types tthe words 'designated here'  or equivalents are also "
        "required"));
    r.add(button("cmdYes", "&Yes"));
    r.add(button("cmdNo", "&No"));
    r.add(button("cmdHelp", "&Help"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid},
    };
    r.notes = {{"cmdHelp", ScreenId::frmTypeNotes}};
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
