#include "code_dates.h"
#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    // From its date the type of a new name can no longer be an illustration.
    if (codeDate::typeNotAnIllustration.from(st.PubYear)) {
        s.control("lblQuery").caption =
            "Does it specify the institution in which the type specimen is preserved?";
        s.control("lblSpec").caption = "The type cannot be an illustration";
    } else {
        s.control("lblQuery").caption =
            "Does it specify the institution in which the type illustration or specimen is "
            "preserved?";
        s.control("lblSpec").caption.clear();
    }
}

}  // namespace

ScreenRecord frmTypeCit() {
    ScreenRecord r(ScreenId::frmTypeCit);
    r.border = Border::Resizable;
    r.add(panel("Shape1"));
    r.add(in("Shape1", label("lblQuery", "", arialBold())));
    r.add(label("lblSpec", ""));
    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
