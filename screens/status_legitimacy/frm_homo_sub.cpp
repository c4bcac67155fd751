#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    s.control("lblText3").caption =
        "in the same " + st.ParentTerm + ", or an orthographic variant of it?";
    // Only below the species does the citation of intermediate ranks arise.
    s.control("lblInfo1").visible =
        isOneOf(st.RankKind, {kinds::SubdivisionOfSpecies, kinds::InfraspecificHybrid});
}

}  // namespace

ScreenRecord frmHomoSub() {
    ScreenRecord r(ScreenId::frmHomoSub);
    r.startWord = Outcome::No;  // as on frmHomoName: not "yes" until answered
    r.add(panel("Shape1"));
    r.add(in("Shape1", onWhite(label("lblText1", "Is it the same as, or confusingly similar to,",
                                     arialBold(9.6)))));
    r.add(in("Shape1",
             onWhite(label("lblText2", "an earlier subdivision of any rank with a different type",
                           arial(9.6)))));
    r.add(in("Shape1", onWhite(label("lblText3", "", arial(9.6)))));
    r.add(hidden(label("lblInfo1",
                       "A consequence of this provision is that a single infraspecific epithet is "
                       "sufficient, the citation of intermediate ranks being optional.",
                       arial(9))));
    r.add(button("cmdYes", "&Yes"));
    r.add(button("cmdNo", "&No"));
    r.add(button("cmdHelp", "&Help"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::yes},
        {"cmdNo", Outcome::no},
    };
    r.notes = {{"cmdHelp", ScreenId::frmOrthVarNotes}};
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
