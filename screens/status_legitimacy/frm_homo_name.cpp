#include "frm_homo_name.h"

#include "host.h"

namespace brelin {

frmHomoName::frmHomoName(Context& context)
    : Screen(context, ScreenId::frmHomoName, ScreenKind::Question) {
    // Until the first answer (or the stage's own "no") the slot holds the capitalised word,
    // which the stage never takes for "yes".
    ScreenOutcome = Outcome::No;
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblQuery", "Is it a later homonym?", arialBold(9.6)))));
    add(in("Shape1", onWhite(label("lblText2",
                                   "being the same as an earlier name or combination based on a "
                                   "different type, or confusingly similar to it.",
                                   arial(9.6)))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdHelp", "&Help"), [this] { cmdHelp(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmHomoName::cmdYes() {
    answer(Outcome::yes);
}

void frmHomoName::cmdNo() {
    answer(Outcome::no);
}

void frmHomoName::cmdHelp() {
    host().showModal(screen(ScreenId::frmOrthVarNotes));
}

void frmHomoName::cmdBack() {
    back();
}

}  // namespace brelin
