#include "frm_include_type.h"

namespace brelin {

frmIncludeType::frmIncludeType(Context& context)
    : Screen(context, ScreenId::frmIncludeType, ScreenKind::Question) {
    border = Border::Resizable;
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblQuery", "", arialBold()))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmIncludeType::activate() {
    Screen::activate();
    control("lblQuery").caption =
        "Does it include the type of its adopted " + state().ParentTerm + "?";
}

void frmIncludeType::cmdYes() {
    answer(Outcome::yes);
}

void frmIncludeType::cmdNo() {
    answer(Outcome::no);
}

void frmIncludeType::cmdBack() {
    back();
}

}  // namespace brelin
