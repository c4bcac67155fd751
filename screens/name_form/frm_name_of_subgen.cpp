#include "frm_name_of_subgen.h"

#include "host.h"

namespace brelin {

frmNameOfSubgen::frmNameOfSubgen(Context& context)
    : Screen(context, ScreenId::frmNameOfSubgen, ScreenKind::Question) {
    add(panel("shaShape"));
    add(in("shaShape",
           onWhite(label("lblQuery", "Is it the name of  its own genus prefixed by Eu-?",
                         arialBold(9.6)))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdHelp", "Notes on orthography"), [this] { cmdHelp(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmNameOfSubgen::cmdYes() {
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmNameOfSubgen::cmdNo() {
    answer(Outcome::pass);
}

void frmNameOfSubgen::cmdHelp() {
    host().showModal(screen(ScreenId::frmOrthHelp));
}

void frmNameOfSubgen::cmdBack() {
    back();
}

}  // namespace brelin
