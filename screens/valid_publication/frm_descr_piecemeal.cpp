#include "screen_records.h"

namespace brelin::records {

namespace {

constexpr const char* kCompleted = "and completed by a full and direct reference to all the parts.";

void showBox(Screen& s, bool visible) {
    for (const char* name : {"chk1", "sha1", "lbl1"}) s.control(name).visible = visible;
}

void compose(Screen& s, ChecklistState&) {
    s.select("opt1");
    s.control("chk1").checked = false;
    showBox(s, false);
}

// Published in parts, the parts not tied together by a full and direct reference.
bool separatelyUncompleted(const Screen& s, const ChecklistState&) {
    return s.control("opt2").checked && !s.control("chk1").checked;
}

}  // namespace

ScreenRecord frmDescrPiecemeal() {
    ScreenRecord r(ScreenId::frmDescrPiecemeal);
    r.add(frame("fra1", "Were all requirements for valid publication fulfilled"));
    r.add(in("fra1", option("opt1", "At the same time?")));
    r.add(in("fra1", option("opt2", "Separately?")));
    r.control("opt1").checked = true;
    // The label continues "Separately?"; the box beside it has no caption of its own, so the
    // label is its caption, and a screen reader is given the label's words for it. The room
    // is kept while it is hidden: "Separately?" moves nothing.
    Control completed = hidden(panel("sha1"));
    completed.keepsSpace = true;
    r.add(completed);
    r.add(in("sha1", line("lineCompleted")));
    r.add(hidden(in("lineCompleted", checkBox("chk1", ""))));
    Control caption = hidden(in("lineCompleted", label("lbl1", kCompleted)));
    caption.captionOf = "chk1";
    r.add(caption);
    r.add(button("cmdNext", "&Next"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"cmdNext", Outcome::fail, ScreenId::frmInvalid, nullptr, StateChange::None,
         separatelyUncompleted},
        {"cmdNext", Outcome::pass},
    };
    r.reactions = {
        {"opt1",
         [](Screen& s) {
             s.control("chk1").checked = false;
             showBox(s, false);
         }},
        {"opt2", [](Screen& s) { showBox(s, true); }},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
