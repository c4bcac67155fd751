#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    s.control("lblText2").caption = "legitimate " + st.ParentTerm + "?";
}

}  // namespace

ScreenRecord frmCombLegit() {
    ScreenRecord r(ScreenId::frmCombLegit);
    r.add(panel("Shape1"));
    r.add(in("Shape1",
             onWhite(label("lblText1", "Is the epithet combined with a ", arialBold(9.6)))));
    r.add(in("Shape1", onWhite(label("lblText2", "", arialBold(9.6)))));
    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmIncorrect},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
