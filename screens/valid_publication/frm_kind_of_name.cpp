#include "frm_kind_of_name.h"

namespace brelin {

frmKindOfName::frmKindOfName(Context& context)
    : Screen(context, ScreenId::frmKindOfName, ScreenKind::Question) {
    add(panel("Shape1"));  // one large white panel behind the whole question
    add(in("Shape1", label("lblQuery", "Is the name:", arialBold())));
    add(in("Shape1", option("optOriginal", "An original name?")));
    Control note = in("Shape1", label("lblNote",
                                      "being newly described, or borrowing the description of an "
                                      "earlier invalid, illegitimate or misapplied name."));
    note.indent = 20;  // under the option's text, not its button
    add(note);
    add(in("Shape1", option("optRecomb", "")));
    Control note1 = in("Shape1", label("lblNote1", ""));
    note1.indent = 20;
    add(note1);
    control("optOriginal").checked = true;
    add(button("cmdNext", "&Next"), [this] { cmdNext(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmKindOfName::activate() {
    Screen::activate();
    // The selection is left as the user last made it, also from an earlier name.
    const ChecklistState& st = state();
    control("optRecomb").caption = "Based on a validly published " + st.NameTerm + "?";
    control("lblNote1").caption =
        isOneOf(st.RankKind, {kinds::Family, kinds::Genus})
            ? "being a change in rank or replacing a potential homonym."
            : "being a transfer to a new combination, a change in rank or replacingr a potential "
              "homonym.";
}

void frmKindOfName::cmdNext() {
    ScreenOutcome = control("optOriginal").checked ? Outcome::original : Outcome::recomb;
    hideSelf();
}

void frmKindOfName::cmdBack() {
    back();
}

}  // namespace brelin
