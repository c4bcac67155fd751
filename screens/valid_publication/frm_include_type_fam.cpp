#include "frm_include_type_fam.h"

namespace brelin {

frmIncludeTypeFam::frmIncludeTypeFam(Context& context)
    : Screen(context, ScreenId::frmIncludeTypeFam, ScreenKind::Question) {
    border = Border::Resizable;
    placement = Placement::Fixed;
    left = 100;
    top = 140;
    add(onWhite(label("Label1",
                      "Does it include the type of its adopted family, or of a conserved family "
                      "in synonymy?",
                      arialBold(10.2))));
    add(button("cmdYes", "Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "No"), [this] { cmdNo(); });
    add(button("cmdBack", "Back", Place::Corner), [this] { cmdBack(); });
}

void frmIncludeTypeFam::cmdYes() {
    answer(Outcome::yes);
}

void frmIncludeTypeFam::cmdNo() {
    answer(Outcome::no);
}

void frmIncludeTypeFam::cmdBack() {
    back();
}

}  // namespace brelin
