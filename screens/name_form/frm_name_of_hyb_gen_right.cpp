#include "frm_name_of_hyb_gen_right.h"

#include "host.h"

namespace brelin {

frmNameOfHybGenRight::frmNameOfHybGenRight(Context& context)
    : Screen(context, ScreenId::frmNameOfHybGenRight, ScreenKind::Question) {
    border = Border::Resizable;
    // This one opens towards the lower right, not centred.
    placement = Placement::Fixed;
    left = 640;
    top = 460;
    // No rectangle here: the leading blanks put the question on the second line of its
    // own white label.
    add(onWhite(
        label("Label1", std::string(64, ' ') + "Is the name correctly formed?", arialBold(10.2))));
    // None of these captions has an access key.
    add(button("cmdYes", "Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "No"), [this] { cmdNo(); });
    add(button("cmdHelp", "Help"), [this] { cmdHelp(); });
    add(button("cmdBack", "Back", Place::Corner), [this] { cmdBack(); });
}

void frmNameOfHybGenRight::cmdYes() {
    answer(Outcome::pass);
}

void frmNameOfHybGenRight::cmdNo() {
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmNameOfHybGenRight::cmdHelp() {
    host().showModal(screen(ScreenId::frmHybGenHelp));
}

void frmNameOfHybGenRight::cmdBack() {
    back();
}

}  // namespace brelin
