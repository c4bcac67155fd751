#include "screen_records.h"

namespace brelin::records {

namespace {

void showPanel(Screen& s, bool visible) {
    for (const char* name : {"sha1", "lbl1", "lbl2"}) s.control(name).visible = visible;
}

// Every showing starts from a legitimate basionym, whatever was chosen last time.
void compose(Screen& s, ChecklistState&) {
    s.select("optLegit");
    showPanel(s, false);
}

}  // namespace

ScreenRecord frmBasIllegit() {
    ScreenRecord r(ScreenId::frmBasIllegit);
    r.add(frame("Frame1", "Is the final epithet based on:", arial(9.6)));
    r.add(in("Frame1", option("optLegit", "A legitimate name?")));
    r.add(in("Frame1", option("optIllegit", "An illegitimate name?")));
    r.control("optLegit").checked = true;
    // The panel's room is kept while it is hidden: the answer that shows it moves nothing.
    Control note = hidden(panel("sha1", colour::paleYellow));
    note.keepsSpace = true;
    r.add(note);
    r.add(hidden(in("sha1", label("lbl1",
                                  "The epithet cannot be transferred (with its original priority "
                                  "date)."))));
    r.add(hidden(in("sha1", label("lbl2",
                                  "It is treated as a new name based on the earlier description "
                                  "regardless of whether the author appeared to regard it as "
                                  "such.  See Article 58.1"))));
    r.add(button("cmdNext", "&Next"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"optLegit", Outcome::legit},
        {"cmdNext", Outcome::illegit},
    };
    r.reactions = {
        {"optLegit", [](Screen& s) { showPanel(s, false); }},
        {"optIllegit", [](Screen& s) { showPanel(s, true); }},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
