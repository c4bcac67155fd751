#include "frm_pub.h"

namespace brelin {

frmPub::frmPub(Context& context) : Screen(context, ScreenId::frmPub, ScreenKind::Question) {
    width = 480;
    Control info = label("lblInfo", "Tick boxes if true.", arial(8));
    info.place = Place::Hint;
    add(info);
    add(frame("Frame1", "Was the name "));
    add(in("Frame1", checkBox("chk1", "Published in acceptable printed matter?")));
    add(in("Frame1", checkBox("chk2",
                              "Distributed to the public (by sale exchange or gift), or at least "
                              "through generally accessible botanical libraries?")));
    add(in("Frame1",
           checkBox("chk3",
                    "Published electronically in PDF format in an online publication "
                    "with an ISSN or ISBN number, and considered to be the final version?")));
    // The printed-matter boxes start ticked: most names pass here at once.
    control("chk1").checked = true;
    control("chk2").checked = true;
    add(label("lblNote1", "Public meetings, garden labels and microfiche  are not acceptable."));
    add(label("lblNote2",
              "Indelible autograph (reproduced handwriting), printed  labels on herbarium sheets, "
              "tradesman's catalogues, non-scientific newspapers and  theses "));
    add(label("lblNote3", "")).joinsAbove = true;  // finishes the sentence of lblNote2
    add(label("lblNote4", ""));
    add(button("cmdNext", "&Next"), [this] { cmdNext(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmPub::activate() {
    Screen::activate();
    const auto year = state().PubYear;
    // Electronic publication counts only from 2012; a tick given for a later name must not
    // carry over to an earlier one, so the box is cleared at every showing.
    Control& chk3 = control("chk3");
    chk3.checked = false;
    chk3.enabled = year > 2011;
    control("lblNote3").caption =
        year > 1952 ? "(unless equivalent to a book) are not acceptable." : "are acceptable.";
    control("lblNote4").caption = year > 1972 ? "Seed exchange lists are not acceptable."
                                              : "Seed exchange lists are acceptable.";
}

void frmPub::cmdNext() {
    const bool printed = control("chk1").checked && control("chk2").checked;
    if (printed || control("chk3").checked) {
        answer(Outcome::pass);
        return;
    }
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmPub::cmdBack() {
    back();
}

}  // namespace brelin
