#include "frm_comb_made.h"

namespace brelin {

frmCombMade::frmCombMade(Context& context)
    : Screen(context, ScreenId::frmCombMade, ScreenKind::Question) {
    add(onWhite(label("lbl1",
                      "Were the name and epithet actually put together to form the new "
                      "combination?",
                      arialBold())));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmCombMade::cmdYes() {
    answer(Outcome::pass);
}

void frmCombMade::cmdNo() {
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmCombMade::cmdBack() {
    back();
}

}  // namespace brelin
