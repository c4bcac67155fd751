#include "frm_incorrect.h"

namespace brelin {

frmIncorrect::frmIncorrect(Context& context)
    : VerdictScreen(context, ScreenId::frmIncorrect, "THE NAME IS LEGITIMATE BUT INCORRECT",
                    Rgb{128, 128, 0}, colour::yellow) {
    note("lblInfo",
         "It, or its final epithet, could become, available if taxa are subsequently remodelled.");
    note("lblSuperfl",
         "The combination may be reused by a subsequent author who excludes the superfluous "
         "element.");
    note("lblNoRank",
         "The name may be used as a basionym and blocks subdivisional homonyms, but otherwise has "
         "no standing");
    control("lblNoRank").spaceAbove = 12;  // somewhat lower than the other two notes
    articleBox("txtArt");
    bandButtons();
}

void frmIncorrect::activate() {
    VerdictScreen::activate();
    const ChecklistState& st = state();
    control("txtArt").caption = st.ArticleRef;
    // The rank note wins over the superfluity note; exactly one note shows.
    control("lblNoRank").visible = st.RankMisplaced;
    control("lblSuperfl").visible = !st.RankMisplaced && st.IsSuperfluous;
    control("lblInfo").visible = !st.RankMisplaced && !st.IsSuperfluous;
}

}  // namespace brelin
