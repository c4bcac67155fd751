#include "frm_bas_illegit.h"

namespace brelin {

frmBasIllegit::frmBasIllegit(Context& context)
    : Screen(context, ScreenId::frmBasIllegit, ScreenKind::Question) {
    add(frame("Frame1", "Is the final epithet based on:", arial(9.6)));
    add(in("Frame1", option("optLegit", "A legitimate name?")), [this] { optLegit(); });
    add(in("Frame1", option("optIllegit", "An illegitimate name?")), [this] { optIllegit(); });
    control("optLegit").checked = true;
    // The panel's room is kept while it is hidden: the answer that shows it moves nothing.
    Control note = hidden(panel("sha1", colour::paleYellow));
    note.keepsSpace = true;
    add(note);
    add(hidden(in("sha1", label("lbl1",
                                "The epithet cannot be transferred (with its original priority "
                                "date)."))));
    add(hidden(in("sha1", label("lbl2",
                                "It is treated as a new name based on the earlier description "
                                "regardless of whether the author appeared to regard it as such.  "
                                "See Article 58.1"))));
    add(button("cmdNext", "&Next"), [this] { cmdNext(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmBasIllegit::showPanel(bool visible) {
    for (const char* name : {"sha1", "lbl1", "lbl2"}) control(name).visible = visible;
}

void frmBasIllegit::activate() {
    Screen::activate();
    // Every showing starts from a legitimate basionym, whatever was chosen last time.
    select("optLegit");
    showPanel(false);
}

void frmBasIllegit::optLegit() {
    showPanel(false);
}

void frmBasIllegit::optIllegit() {
    showPanel(true);
}

void frmBasIllegit::cmdNext() {
    ScreenOutcome = control("optLegit").checked ? Outcome::legit : Outcome::illegit;
    hideSelf();
}

void frmBasIllegit::cmdBack() {
    back();
}

}  // namespace brelin
