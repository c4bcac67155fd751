#include "frm_name_of_hyb_gen.h"

namespace brelin {

frmNameOfHybGen::frmNameOfHybGen(Context& context)
    : Screen(context, ScreenId::frmNameOfHybGen, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblQuery", "Are the parents stated?", arialBold(9.6)))));
    add(label("lblNote", "Note: No further description or type is required.", arial(9)));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmNameOfHybGen::cmdYes() {
    answer(Outcome::pass);
}

void frmNameOfHybGen::cmdNo() {
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmNameOfHybGen::cmdBack() {
    back();
}

}  // namespace brelin
