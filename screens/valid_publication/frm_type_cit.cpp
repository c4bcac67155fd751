#include "frm_type_cit.h"

namespace brelin {

frmTypeCit::frmTypeCit(Context& context)
    : Screen(context, ScreenId::frmTypeCit, ScreenKind::Question) {
    border = Border::Resizable;
    add(panel("Shape1"));
    add(in("Shape1", label("lblQuery", "", arialBold())));
    add(label("lblSpec", ""));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmTypeCit::activate() {
    Screen::activate();
    // From 2007 the type of a new name can no longer be an illustration.
    if (state().PubYear > 2006) {
        control("lblQuery").caption =
            "Does it specify the institution in which the type specimen is preserved?";
        control("lblSpec").caption = "The type cannot be an illustration";
    } else {
        control("lblQuery").caption =
            "Does it specify the institution in which the type illustration or specimen is "
            "preserved?";
        control("lblSpec").caption.clear();
    }
}

void frmTypeCit::cmdYes() {
    answer(Outcome::pass);
}

void frmTypeCit::cmdNo() {
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmTypeCit::cmdBack() {
    back();
}

}  // namespace brelin
