#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    // The selection is left as the user last made it, also from an earlier name.
    s.control("optRecomb").caption = "Based on a validly published " + st.NameTerm + "?";
    s.control("lblNote1").caption =
        isOneOf(st.RankKind, {kinds::Family, kinds::Genus})
            ? "being a change in rank or replacing a potential homonym."
            : "being a transfer to a new combination, a change in rank or replacingr a potential "
              "homonym.";
}

}  // namespace

ScreenRecord frmKindOfName() {
    ScreenRecord r(ScreenId::frmKindOfName);
    r.add(panel("Shape1"));  // one large white panel behind the whole question
    r.add(in("Shape1", label("lblQuery", "Is the name:", arialBold())));
    r.add(in("Shape1", option("optOriginal", "An original name?")));
    Control note = in("Shape1", label("lblNote",
                                      "being newly described, or borrowing the description of an "
                                      "earlier invalid, illegitimate or misapplied name."));
    note.indent = 20;  // under the option's text, not its button
    r.add(note);
    r.add(in("Shape1", option("optRecomb", "")));
    Control note1 = in("Shape1", label("lblNote1", ""));
    note1.indent = 20;
    r.add(note1);
    r.control("optOriginal").checked = true;
    r.add(button("cmdNext", "&Next"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"optOriginal", Outcome::original},
        {"cmdNext", Outcome::recomb},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
