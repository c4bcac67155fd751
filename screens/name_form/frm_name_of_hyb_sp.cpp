#include "frm_name_of_hyb_sp.h"

#include "host.h"

namespace brelin {

frmNameOfHybSp::frmNameOfHybSp(Context& context)
    : Screen(context, ScreenId::frmNameOfHybSp, ScreenKind::Question) {
    caption = "frmNameUfHybSp";  // its title keeps the old slip of the pen
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblQuery", "Is the name correctly formed?", arialBold(9.6)))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdHelp", "&Help"), [this] { cmdHelp(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmNameOfHybSp::cmdYes() {
    answer(Outcome::pass);
}

void frmNameOfHybSp::cmdNo() {
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmNameOfHybSp::cmdHelp() {
    host().showModal(screen(ScreenId::frmHybSpHelp));
}

void frmNameOfHybSp::cmdBack() {
    back();
}

}  // namespace brelin
