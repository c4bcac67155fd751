#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    s.control("lblQuery").caption =
        "Does it include the type of its adopted " + st.ParentTerm + "?";
}

}  // namespace

ScreenRecord frmIncludeType() {
    ScreenRecord r(ScreenId::frmIncludeType);
    r.border = Border::Resizable;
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
