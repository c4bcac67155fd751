#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    // The word goes by the kind of name, not by NameTerm: a subdivision of a genus repeats
    // a "name" although its own part is an epithet.
    const std::string what = st.RankKind >= kinds::Species ? "epithet" : "name";
    s.control("lblQuery").caption = "Does the name repeat, unaltered, the " + what +
                                    " of an illegitimate " + st.ParentTerm + "?";
}

}  // namespace

ScreenRecord frmRepeatIllegit() {
    ScreenRecord r(ScreenId::frmRepeatIllegit);
    r.add(panel("Shape1"));
    r.add(in("Shape1", onWhite(label("lblQuery", "", arialBold()))));
    r.add(label("Label1",
                "This prevents subdivisions of an existing homonym from blocking later autonyms.",
                arial(9.6)));
    addYesNoBack(r);
    r.answers = {
        // Yes is the failing answer here: the verdict shows the reference the stage set.
        {"cmdYes", Outcome::fail, ScreenId::frmInvalid},
        {"cmdNo", Outcome::pass},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
