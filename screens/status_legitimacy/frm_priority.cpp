#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    s.control("lblText1").caption = "Is it the earliest available " + st.NameTerm;
}

}  // namespace

ScreenRecord frmPriority() {
    ScreenRecord r(ScreenId::frmPriority);
    r.width = 520;  // room for four answer buttons in one row
    r.add(panel("Shape1"));
    r.add(in("Shape1", onWhite(label("lblText1", "", arialBold(9.6)))));
    r.add(in("Shape1",
             onWhite(label("lblText2", "of its rank within the same taxonomic circumscription?",
                           arial(9.6)))));
    r.add(button("cmdYes", "&Yes"));
    r.add(button("cmdNo", "&No"));
    r.add(button("cmdHelp", "&Help"));
    r.add(button("cmdAuthorNotes", "&Author Notes"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::none, ScreenId::frmCorrect},
        {"cmdNo", Outcome::none, ScreenId::frmIncorrect},
    };
    r.notes = {{"cmdHelp", ScreenId::frmPriorNotes}, {"cmdAuthorNotes", ScreenId::frmAuthorNotes}};
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
