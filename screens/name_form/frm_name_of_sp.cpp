#include "frm_name_of_sp.h"

#include "host.h"

namespace brelin {

frmNameOfSp::frmNameOfSp(Context& context)
    : Screen(context, ScreenId::frmNameOfSp, ScreenKind::Question) {
    Control info = label("lblinfo", "Tick box if true", arial(8.4));
    info.place = Place::Hint;
    add(info);
    add(frame("Frame1", "Is the epithet:", arialBold(9.6)));
    add(in("Frame1", checkBox("chk1", "A descriptive phrase or word not intended as a name?")));
    add(in(
        "Frame1",
        checkBox("chk2", "Composed of two or more words? (unless correction allowed by Art 23)")));
    add(in("Frame1", checkBox("chk3", "A tautonym (repeating name of its genus)?")));
    add(button("cmdNext", "&Next"), [this] { cmdNext(); });
    add(button("cmdHelp", "Notes on orthography"), [this] { cmdHelp(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

// The ticks are never reset: a later species starts with those the last one left.
void frmNameOfSp::cmdNext() {
    bool faulty = false;
    for (const char* box : {"chk1", "chk2", "chk3"}) faulty = faulty || control(box).checked;
    if (faulty) {
        answer(Outcome::fail, ScreenId::frmInvalid);
    } else {
        answer(Outcome::pass);
    }
}

void frmNameOfSp::cmdHelp() {
    host().showModal(screen(ScreenId::frmOrthSpHelp));
}

void frmNameOfSp::cmdBack() {
    back();
}

}  // namespace brelin
