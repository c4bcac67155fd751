#include "frm_desc_rank.h"

namespace brelin {

frmDescRank::frmDescRank(Context& context)
    : Screen(context, ScreenId::frmDescRank, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblQuery", "Was the rank of the name clearly indicated?",
                                   arialBold(9.6)))));
    add(hidden(label("lblFam",
                     "The ending of the name can be taken to indicate rank, unless it would cause "
                     "conflict",
                     arial(9))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmDescRank::activate() {
    Screen::activate();
    ChecklistState& st = state();
    // The flag reflects only the answer given at this showing.
    st.RankMisplaced = false;
    // Family subdivisions have standard endings only after 1885.
    control("lblFam").visible = st.PubYear > 1885 && st.RankKind == kinds::SubdivisionOfFamily;
}

void frmDescRank::cmdYes() {
    answer(Outcome::pass);
}

void frmDescRank::cmdNo() {
    ChecklistState& st = state();
    if (st.PubYear > 1952) {
        // After 1952 an unclear rank means the name was never validly published.
        answer(Outcome::fail, ScreenId::frmInvalid);
    } else if (st.RankKind == kinds::SubdivisionOfSpecies && st.PubYear < 1890) {
        // An early infraspecific name may still be a variety: the stage asks about the
        // ranks the work admitted, with no verdict yet.
        answer(Outcome::var);
    } else {
        ScreenOutcome = Outcome::fail;
        st.RankMisplaced = true;  // set before the verdict's activation reads it
        hideAndShow(ScreenId::frmIncorrect);
    }
}

void frmDescRank::cmdBack() {
    back();
}

}  // namespace brelin
