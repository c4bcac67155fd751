#include "frm_name_of_hyb_gen_correct.h"

namespace brelin {

frmNameOfHybGenCorrect::frmNameOfHybGenCorrect(Context& context)
    : Screen(context, ScreenId::frmNameOfHybGenCorrect, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1",
           onWhite(label("lblQuery", "Are the stated parental names taxonomically correct?",
                         arialBold(9.6)))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmNameOfHybGenCorrect::cmdYes() {
    answer(Outcome::pass);
}

void frmNameOfHybGenCorrect::cmdNo() {
    answer(Outcome::fail, ScreenId::frmIncorrect);
}

void frmNameOfHybGenCorrect::cmdBack() {
    back();
}

}  // namespace brelin
