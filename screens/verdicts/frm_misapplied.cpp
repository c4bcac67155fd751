#include "frm_misapplied.h"

namespace brelin {

frmMisapplied::frmMisapplied(Context& context)
    : VerdictScreen(context, ScreenId::frmMisapplied, "THIS IS A MISAPPLIED NAME", Rgb{128, 0, 128},
                    Rgb{128, 0, 128}) {
    note("lblNote1",
         "It is not a new homonym, but an old name mistakenly applied to a different taxon, "
         "believing the two to be identical.");
    note("lblNote2", "In synonymy it should be distinguished by terms such as:");
    Control auct = label("lblNote3", "auct non Smith", arial(9.6));
    auct.indent = 24;
    add(auct);
    note("lblNote4", "or sensu Jones non Smith");
    note("lblSeeArticle", "See Article 50D");
    bandButtons();
}

}  // namespace brelin
