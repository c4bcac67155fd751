#include "frm_unaware.h"

#include "host.h"

namespace brelin {

frmUnaware::frmUnaware(Context& context)
    : Screen(context, ScreenId::frmUnaware, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1",
           onWhite(label("lblQuery", "Was the author unaware of the other name", arialBold(9.6)))));
    add(in("Shape1",
           onWhite(label("lblText2", "believing his name to represent an independent taxon?",
                         arial(9.6)))));
    add(button("cmdYes", "&Unaware"), [this] { cmdYes(); });
    add(button("cmdNo", "&Aware"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

// The question stays up beneath its verdict and hides only once the verdict has closed.
// A verdict closing runs no activation here, so the Again or Forward it left is what the
// stage reads.
void frmUnaware::cmdYes() {
    // The Illegitimate verdict cites the homonym article the stage set.
    host().showModal(screen(ScreenId::frmIllegit));
    hideSelf();
}

void frmUnaware::cmdNo() {
    state().ArticleRef = "50D.1";
    host().showModal(screen(ScreenId::frmMisapplied));
    hideSelf();
}

void frmUnaware::cmdBack() {
    back();
}

}  // namespace brelin
