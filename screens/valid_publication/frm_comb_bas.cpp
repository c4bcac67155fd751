#include "code_dates.h"
#include "rank_word.h"
#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    // From its date the reference must be full and direct, and the special cases apply.
    const bool strict = codeDate::fullAndDirectReference.from(st.PubYear);
    s.control("lblChief").caption =
        std::string(
            strict ? "Was there a full and direct reference to its basionym in the rank of "
                   : "Was there a direct or indirect reference to its basionym in the rank of ") +
        rankWord(st.RankKind) + " or subdivision of it?";
    s.control("lblNote1").visible = strict;
    s.control("lblNote2").visible = strict;
    s.control("cmdHelp").enabled = strict;
    s.control("lblNote3").visible = codeDate::basionymCitedByName.from(st.PubYear);
    s.control("lblIndir").visible = !isFamilyRank(st.RankKind) && !strict;
}

}  // namespace

ScreenRecord frmCombBas() {
    ScreenRecord r(ScreenId::frmCombBas);
    r.add(panel("Shape1"));
    r.add(in("Shape1", label("lblChief", "", arialBold())));
    // lblNote1 and lblIndir share one place: at most one of them is ever visible.
    r.add(label("lblNote1",
                "Mere reference to Index Talvorensis or similar lists is not sufficient."));
    r.add(label("lblIndir", "It is sufficient that the author's intent can be presumed"));
    r.add(
        label("lblNote2",
              "Bibliographic errors, but not omissions, can be corrected. Also some Special Cases "
              "of wrongful reference"));
    r.add(label("lblNote3", "The name of the basionym must be cited"));
    r.add(button("cmdYes", "&Yes"));
    r.add(button("cmdHelp", "&Special cases"));
    r.add(button("cmdNo", "&No"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid},
    };
    r.notes = {{"cmdHelp", ScreenId::frmCombNotes}};
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
