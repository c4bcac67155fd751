#include "frm_descr_piecemeal.h"

namespace brelin {

namespace {

constexpr const char* kCompleted = "and completed by a full and direct reference to all the parts.";

}  // namespace

frmDescrPiecemeal::frmDescrPiecemeal(Context& context)
    : Screen(context, ScreenId::frmDescrPiecemeal, ScreenKind::Question) {
    add(frame("fra1", "Were all requirements for valid publication fulfilled"));
    add(in("fra1", option("opt1", "At the same time?")), [this] { opt1(); });
    add(in("fra1", option("opt2", "Separately?")), [this] { opt2(); });
    control("opt1").checked = true;
    // The label continues "Separately?"; the box beside it has no caption of its own, so a
    // screen reader is given the label's words for it.
    // Its room is kept while it is hidden: "Separately?" moves nothing.
    Control completed = hidden(panel("sha1"));
    completed.keepsSpace = true;
    add(completed);
    add(in("sha1", line("lineCompleted")));
    Control box = hidden(in("lineCompleted", checkBox("chk1", "")));
    box.accessibleName = kCompleted;
    add(box);
    add(hidden(in("lineCompleted", label("lbl1", kCompleted))));
    add(button("cmdNext", "&Next"), [this] { cmdNext(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmDescrPiecemeal::showBox(bool visible) {
    for (const char* name : {"chk1", "sha1", "lbl1"}) control(name).visible = visible;
}

void frmDescrPiecemeal::activate() {
    Screen::activate();
    select("opt1");
    control("chk1").checked = false;
    showBox(false);
}

void frmDescrPiecemeal::opt1() {
    control("chk1").checked = false;
    showBox(false);
}

void frmDescrPiecemeal::opt2() {
    showBox(true);
}

void frmDescrPiecemeal::cmdNext() {
    if (control("opt2").checked && !control("chk1").checked) {
        answer(Outcome::fail, ScreenId::frmInvalid);
        return;
    }
    answer(Outcome::pass);
}

void frmDescrPiecemeal::cmdBack() {
    back();
}

}  // namespace brelin
