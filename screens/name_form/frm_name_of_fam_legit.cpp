#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    const bool family = st.RankKind == kinds::Family;
    s.control("lblQuery2").visible = family;
    s.control("lblnote2").visible = family;
    s.control("lblnote3").visible = !family;
}

}  // namespace

ScreenRecord frmNameOfFamLegit() {
    ScreenRecord r(ScreenId::frmNameOfFamLegit);
    r.add(panel("shaname"));
    r.add(in("shaname",
             onWhite(label("lblQuery1", "Is the name based on a legitimate included genus?",
                           arialBold(9.6)))));
    // A subdivision of a family hides this line, but the white rectangle keeps its size.
    Control alternative = in(
        "shaname", onWhite(label("lblQuery2", "Or a traditional alternative sanctioned by Art 18.5",
                                 arial(9))));
    alternative.indent = 16;
    alternative.keepsSpace = true;
    r.add(alternative);

    r.add(
        label("lblnote1", "Note: Improper Latin  terminations should be corrected to:", arial(9)));
    // The family ending and the subdivision endings share one place: only one is up.
    Control family = label("lblnote2", "-aceae.", arial(9.6));
    family.indent = 16;
    r.add(family);
    Control subdivisions = hidden(label("lblnote3",
                                        "-oideae (subfamily), -eae (tribe), -inae (subtribe) but "
                                        "-virinae must not be used.",
                                        arial(9)));
    subdivisions.indent = 16;
    r.add(subdivisions);
    r.add(label("lblNote4", "Vernacular endings place the name outside the Code", arial(9)));

    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
