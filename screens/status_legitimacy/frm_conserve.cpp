#include "frm_conserve.h"

#include "host.h"

namespace brelin {

frmConserve::frmConserve(Context& context)
    : Screen(context, ScreenId::frmConserve, ScreenKind::Question) {
    add(frame("fraConserve", "Is the name listed as:", arialBold()));
    add(in("fraConserve", option("Option1", "Conserved")));
    add(in("fraConserve", option("Option2", "Rejected")));
    add(in("fraConserve", option("Option3", "Neither?")));
    // Only the very first showing starts on "Neither?"; later ones keep the last choice.
    control("Option3").checked = true;
    add(label("lblInfo2", "If in doubt look it up in Appendix to Code.", arial(9.6)));
    add(hidden(label("lblInfo1", "Many family names have been conserved.", arial(9.6))));
    add(button("cmdNext", "&Next"), [this] { cmdNext(); });
    add(button("cmdHelp", "&Help"), [this] { cmdHelp(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmConserve::activate() {
    Screen::activate();
    control("lblInfo1").visible = state().RankKind == kinds::Family;
}

void frmConserve::cmdNext() {
    if (control("Option1").checked) {
        answer(Outcome::conserve);
    } else if (control("Option2").checked) {
        // The verdict shows the "14" that the stage set.
        answer(Outcome::reject, ScreenId::frmIncorrect);
    } else {
        answer(Outcome::neither);
    }
}

// The notes open over this screen, which stays the question being asked.
void frmConserve::cmdHelp() {
    host().showModal(screen(ScreenId::frmConserveNotes));
}

void frmConserve::cmdBack() {
    back();
}

}  // namespace brelin
