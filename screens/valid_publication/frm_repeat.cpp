#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    s.control("lblQuery").caption =
        "Does it repeat the name of its adopted " + st.ParentTerm + " unaltered?";
}

}  // namespace

ScreenRecord frmRepeat() {
    ScreenRecord r(ScreenId::frmRepeat);
    r.add(panel("Shape1"));
    r.add(in("Shape1", onWhite(label("lblQuery", "", arialBold()))));
    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::yes},
        {"cmdNo", Outcome::no},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
