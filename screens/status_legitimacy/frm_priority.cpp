#include "frm_priority.h"

#include "host.h"

namespace brelin {

frmPriority::frmPriority(Context& context)
    : Screen(context, ScreenId::frmPriority, ScreenKind::Question) {
    width = 520;  // room for four answer buttons in one row
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblText1", "", arialBold(9.6)))));
    add(in("Shape1",
           onWhite(label("lblText2", "of its rank within the same taxonomic circumscription?",
                         arial(9.6)))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdHelp", "&Help"), [this] { cmdHelp(); });
    add(button("cmdAuthorNotes", "&Author Notes"), [this] { cmdAuthorNotes(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmPriority::activate() {
    Screen::activate();
    control("lblText1").caption = "Is it the earliest available " + state().NameTerm;
}

// No outcome word: the stage learns the result from the NavResult the verdict leaves.
void frmPriority::cmdYes() {
    hideAndShow(ScreenId::frmCorrect);
}

void frmPriority::cmdNo() {
    hideAndShow(ScreenId::frmIncorrect);
}

void frmPriority::cmdHelp() {
    host().showModal(screen(ScreenId::frmPriorNotes));
}

void frmPriority::cmdAuthorNotes() {
    host().showModal(screen(ScreenId::frmAuthorNotes));
}

void frmPriority::cmdBack() {
    back();
}

}  // namespace brelin
