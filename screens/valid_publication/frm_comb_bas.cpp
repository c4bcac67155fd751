#include "frm_comb_bas.h"

#include "host.h"
#include "rank_word.h"

namespace brelin {

frmCombBas::frmCombBas(Context& context)
    : Screen(context, ScreenId::frmCombBas, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1", label("lblChief", "", arialBold())));
    // lblNote1 and lblIndir share one place: at most one of them is ever visible.
    add(label("lblNote1",
              "Mere reference to Index Talvorensis or similar lists is not sufficient."));
    add(label("lblIndir", "It is sufficient that the author's intent can be presumed"));
    add(label("lblNote2",
              "Bibliographic errors, but not omissions, can be corrected. Also some Special Cases "
              "of wrongful reference"));
    add(label("lblNote3", "The name of the basionym must be cited"));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdHelp", "&Special cases"), [this] { cmdHelp(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmCombBas::activate() {
    Screen::activate();
    const ChecklistState& st = state();
    // From 1953 the reference must be full and direct, and the special cases apply.
    const bool strict = st.PubYear > 1952;
    control("lblChief").caption =
        std::string(
            strict ? "Was there a full and direct reference to its basionym in the rank of "
                   : "Was there a direct or indirect reference to its basionym in the rank of ") +
        rankWord(st.RankKind) + " or subdivision of it?";
    control("lblNote1").visible = strict;
    control("lblNote2").visible = strict;
    control("cmdHelp").enabled = strict;
    control("lblNote3").visible = st.PubYear > 2006;
    control("lblIndir").visible = !isFamilyRank(st.RankKind) && !strict;
}

void frmCombBas::cmdYes() {
    answer(Outcome::pass);
}

void frmCombBas::cmdNo() {
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmCombBas::cmdHelp() {
    host().showModal(screen(ScreenId::frmCombNotes));
}

void frmCombBas::cmdBack() {
    back();
}

}  // namespace brelin
