#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmNameOfSp() {
    ScreenRecord r(ScreenId::frmNameOfSp);
    Control info = label("lblinfo", "Tick box if true", arial(8.4));
    info.place = Place::Hint;
    r.add(info);
    r.add(frame("Frame1", "Is the epithet:", arialBold(9.6)));
    r.add(in("Frame1", checkBox("chk1", "A descriptive phrase or word not intended as a name?")));
    r.add(in(
        "Frame1",
        checkBox("chk2", "Composed of two or more words? (unless correction allowed by Art 23)")));
    r.add(in("Frame1", checkBox("chk3", "A tautonym (repeating name of its genus)?")));
    r.add(button("cmdNext", "&Next"));
    r.add(button("cmdHelp", "Notes on orthography"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        // Any tick fails the name.
        {"chk1", Outcome::fail, ScreenId::frmInvalid},
        {"chk2", Outcome::fail, ScreenId::frmInvalid},
        {"chk3", Outcome::fail, ScreenId::frmInvalid},
        {"cmdNext", Outcome::pass},
    };
    r.notes = {{"cmdHelp", ScreenId::frmOrthSpHelp}};
    return r;
}

}  // namespace brelin::records
