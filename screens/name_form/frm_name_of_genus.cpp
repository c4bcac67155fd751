#include "frm_name_of_genus.h"

#include "host.h"

namespace brelin {

frmNameOfGenus::frmNameOfGenus(Context& context)
    : Screen(context, ScreenId::frmNameOfGenus, ScreenKind::Question) {
    Control info = label("lblInfo", "Tick box if true", arial(8.4));
    info.place = Place::Hint;
    add(info);
    add(frame("Frame1", "Is the name:", arialBold(9.6)));
    add(in(
        "Frame1",
        checkBox("chk1", "A word not intended as a name, or a unitary designation of a species?")));
    // Captioned anew from the year at every activation.
    add(in("Frame1",
           checkBox("chk2", "Coincident with a Latin technical term in use when published?")));
    add(in("Frame1", checkBox("chk3", "Composed of two words without a hyphen?")));
    add(in("Frame1", checkBox("chk4", "Terminating in -virus?")));
    add(button("cmdNext", "&Next"), [this] { cmdNext(); });
    add(button("cmdHelp", "Notes on orthography"), [this] { cmdHelp(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmNameOfGenus::activate() {
    Screen::activate();
    // The ticks stay as the user left them, also for a later name.
    control("chk2").caption =
        state().PubYear > 1911
            ? "Coincident with a Latin technical term in use when published?"
            : "Coincident with a Latin technical term in use when published, and not combined "
              "with a species?";
}

void frmNameOfGenus::cmdNext() {
    bool faulty = false;
    for (const char* box : {"chk1", "chk2", "chk3", "chk4"})
        faulty = faulty || control(box).checked;
    if (faulty) {
        answer(Outcome::fail, ScreenId::frmInvalid);
    } else {
        answer(Outcome::pass);
    }
}

void frmNameOfGenus::cmdHelp() {
    host().showModal(screen(ScreenId::frmOrthHelp));
}

void frmNameOfGenus::cmdBack() {
    back();
}

}  // namespace brelin
