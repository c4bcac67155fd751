#include "frm_type_required.h"

#include "host.h"

namespace brelin {

frmTypeRequired::frmTypeRequired(Context& context)
    : Screen(context, ScreenId::frmTypeRequired, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1", label("lblQuery", "", arialBold())));
    add(label(
        "lblLecto",
        "For Lecto-, Neo- and Epi-types tthe words 'designated here'  or equivalents are also "
        "required"));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdHelp", "&Help"), [this] { cmdHelp(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmTypeRequired::activate() {
    Screen::activate();
    const auto year = state().PubYear;
    control("lblQuery").caption =
        year >= 1990
            ? "Was the type of the name indicated, including the word 'type' or its equivalent?"
            : "Was the type of the name indicated?";
    control("lblLecto").visible = year > 2000;
}

void frmTypeRequired::cmdYes() {
    answer(Outcome::pass);
}

void frmTypeRequired::cmdNo() {
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmTypeRequired::cmdHelp() {
    host().showModal(screen(ScreenId::frmTypeNotes));
}

void frmTypeRequired::cmdBack() {
    back();
}

}  // namespace brelin
