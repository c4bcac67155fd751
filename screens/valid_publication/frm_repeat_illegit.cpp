#include "frm_repeat_illegit.h"

namespace brelin {

frmRepeatIllegit::frmRepeatIllegit(Context& context)
    : Screen(context, ScreenId::frmRepeatIllegit, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblQuery", "", arialBold()))));
    add(label("Label1",
              "This prevents subdivisions of an existing homonym from blocking later autonyms.",
              arial(9.6)));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmRepeatIllegit::activate() {
    Screen::activate();
    const ChecklistState& st = state();
    // The word goes by the kind of name, not by NameTerm: a subdivision of a genus repeats
    // a "name" although its own part is an epithet.
    const std::string what = st.RankKind >= kinds::Species ? "epithet" : "name";
    control("lblQuery").caption = "Does the name repeat, unaltered, the " + what +
                                  " of an illegitimate " + st.ParentTerm + "?";
}

// Yes is the failing answer here: the verdict shows the "22.5" or "27.2" the stage set.
void frmRepeatIllegit::cmdYes() {
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmRepeatIllegit::cmdNo() {
    answer(Outcome::pass);
}

void frmRepeatIllegit::cmdBack() {
    back();
}

}  // namespace brelin
