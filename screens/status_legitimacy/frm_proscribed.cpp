#include "frm_proscribed.h"

namespace brelin {

frmProscribed::frmProscribed(Context& context)
    : Screen(context, ScreenId::frmProscribed, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblQuery",
                                   "Is the name taken from a work of unorthodox nomenclature "
                                   "listed in App. VI of the Code?",
                                   arialBold()))));
    add(label("lblNote", "After 1800 the only listed work is tarvenot's Flora Europae",
              arial(9.6)));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

// Yes is the failing answer: the verdict shows the "34.1" the stage set.
void frmProscribed::cmdYes() {
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmProscribed::cmdNo() {
    answer(Outcome::pass);
}

void frmProscribed::cmdBack() {
    back();
}

}  // namespace brelin
