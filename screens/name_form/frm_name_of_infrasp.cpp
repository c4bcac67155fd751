#include "frm_name_of_infrasp.h"

#include "host.h"

namespace brelin {

frmNameOfInfrasp::frmNameOfInfrasp(Context& context)
    : Screen(context, ScreenId::frmNameOfInfrasp, ScreenKind::Question) {
    border = Border::Resizable;
    add(panel("Shape1"));
    // The six leading blanks indent the first line of the question.
    add(in("Shape1", onWhite(label("lblQuery",
                                   "      Is the epithet a word such as genuinus, typicus, "
                                   "originalis or verus,",
                                   arialBold(9.6)))));
    add(in("Shape1", onWhite(label("lblQuery1",
                                   "implying that the taxon contains the type of the next higher "
                                   "rank?",
                                   arial(9.6)))));
    add(label("Label2", "Such names are invalid unless autonyms; meanwhile continue.", arial(9)));
    add(label("Label1",
              "Note: binary combinations intended as" + std::string(12, ' ') +
                  "infraspecific can be corrected. ",
              arial(9)));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdHelp", "Notes on orthography"), [this] { cmdHelp(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmNameOfInfrasp::cmdYes() {
    answer(Outcome::fail);
}

void frmNameOfInfrasp::cmdNo() {
    answer(Outcome::pass);
}

void frmNameOfInfrasp::cmdHelp() {
    host().showModal(screen(ScreenId::frmOrthSpHelp));
}

void frmNameOfInfrasp::cmdBack() {
    back();
}

}  // namespace brelin
