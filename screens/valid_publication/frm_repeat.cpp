#include "frm_repeat.h"

namespace brelin {

frmRepeat::frmRepeat(Context& context)
    : Screen(context, ScreenId::frmRepeat, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblQuery", "", arialBold()))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmRepeat::activate() {
    Screen::activate();
    control("lblQuery").caption =
        "Does it repeat the name of its adopted " + state().ParentTerm + " unaltered?";
}

void frmRepeat::cmdYes() {
    answer(Outcome::yes);
}

void frmRepeat::cmdNo() {
    answer(Outcome::no);
}

void frmRepeat::cmdBack() {
    back();
}

}  // namespace brelin
