#include "frm_known_taxon.h"

namespace brelin {

frmKnownTaxon::frmKnownTaxon(Context& context)
    : Screen(context, ScreenId::frmKnownTaxon, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1",
           onWhite(label("lblText1", "Can the name be associated with", arialBold(9.6)))));
    add(in("Shape1", onWhite(label("lblText2", "a recognizable taxon?", arialBold(9.6)))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmKnownTaxon::cmdYes() {
    answer(Outcome::pass);
}

void frmKnownTaxon::cmdNo() {
    answer(Outcome::fail, ScreenId::frmUncertainApp);
}

void frmKnownTaxon::cmdBack() {
    back();
}

}  // namespace brelin
