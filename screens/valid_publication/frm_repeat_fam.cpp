#include "frm_repeat_fam.h"

namespace brelin {

frmRepeatFam::frmRepeatFam(Context& context)
    : Screen(context, ScreenId::frmRepeatFam, ScreenKind::Question) {
    border = Border::Resizable;
    placement = Placement::Fixed;
    left = 100;
    top = 140;
    add(panel("Shape1"));
    Control query = onWhite(
        label("Label1", "  Is the name based on the same genus as the family?", arialBold(10.2)));
    query.align = Align::Centre;
    add(in("Shape1", query));
    add(label("Label2",
              "If there is more than one conserved family name in synonymy, the earliest takes "
              "precedence.",
              arial(9.6)));
    add(button("cmdYes", "Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "No"), [this] { cmdNo(); });
    add(button("cmdBack", "Back", Place::Corner), [this] { cmdBack(); });
}

void frmRepeatFam::cmdYes() {
    answer(Outcome::yes);
}

void frmRepeatFam::cmdNo() {
    answer(Outcome::no);
}

void frmRepeatFam::cmdBack() {
    back();
}

}  // namespace brelin
