#include "code_dates.h"
#include "screen_records.h"

namespace brelin::records {

namespace {

// Printed and distributed, or published electronically as the rules allow.
bool published(const Screen& s, const ChecklistState&) {
    const bool printed = s.control("chk1").checked && s.control("chk2").checked;
    return printed || s.control("chk3").checked;
}

void compose(Screen& s, ChecklistState& st) {
    const auto year = st.PubYear;
    // Electronic publication counts only from its date; a tick given for a later name must not
    // carry over to an earlier one, so the box is cleared at every showing.
    Control& chk3 = s.control("chk3");
    chk3.checked = false;
    chk3.enabled = codeDate::electronicPublication.from(year);
    s.control("lblNote3").caption = codeDate::tradeCataloguesRefused.from(year)
                                        ? "(unless equivalent to a book) are not acceptable."
                                        : "are acceptable.";
    s.control("lblNote4").caption = codeDate::seedExchangeListsRefused.from(year)
                                        ? "Seed exchange lists are not acceptable."
                                        : "Seed exchange lists are acceptable.";
}

}  // namespace

ScreenRecord frmPub() {
    ScreenRecord r(ScreenId::frmPub);
    r.width = 480;
    Control info = label("lblInfo", "Tick boxes if true.", arial(8));
    info.place = Place::Hint;
    r.add(info);
    r.add(frame("Frame1", "Was the name "));
    r.add(in("Frame1", checkBox("chk1", "Published in acceptable printed matter?")));
    r.add(in("Frame1", checkBox("chk2",
                                "Distributed to the public (by sale exchange or gift), or at least "
                                "through generally accessible botanical libraries?")));
    r.add(in("Frame1",
             checkBox("chk3",
                      "Published electronically in PDF format in an online publication "
                      "with an ISSN or ISBN number, and considered to be the final version?")));
    // The printed-matter boxes start ticked: most names pass here at once.
    r.control("chk1").checked = true;
    r.control("chk2").checked = true;
    r.add(label("lblNote1", "Public meetings, garden labels and microfiche  are not acceptable."));
    r.add(
        label("lblNote2",
              "Indelible autograph (reproduced handwriting), printed  labels on herbarium sheets, "
              "tradesman's catalogues, non-scientific newspapers and  theses "));
    r.add(label("lblNote3", "")).joinsAbove = true;  // finishes the sentence of lblNote2
    r.add(label("lblNote4", ""));
    r.add(button("cmdNext", "&Next"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"cmdNext", Outcome::pass, std::nullopt, nullptr, StateChange::None, published},
        {"cmdNext", Outcome::fail, ScreenId::frmInvalid},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
