#include "code_dates.h"
#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    // The ticks stay as the user left them, also for a later name.
    s.control("chk2").caption =
        codeDate::technicalTermGenera.from(st.PubYear)
            ? "Coincident with a Latin technical term in use when published?"
            : "Coincident with a Latin technical term in use when published, and not combined "
              "with a species?";
}

}  // namespace

ScreenRecord frmNameOfGenus() {
    ScreenRecord r(ScreenId::frmNameOfGenus);
    Control info = label("lblInfo", "Tick box if true", arial(8.4));
    info.place = Place::Hint;
    r.add(info);
    r.add(frame("Frame1", "Is the name:", arialBold(9.6)));
    r.add(in(
        "Frame1",
        checkBox("chk1", "A word not intended as a name, or a unitary designation of a species?")));
    // Captioned anew from the year at every activation.
    r.add(in("Frame1",
             checkBox("chk2", "Coincident with a Latin technical term in use when published?")));
    r.add(in("Frame1", checkBox("chk3", "Composed of two words without a hyphen?")));
    r.add(in("Frame1", checkBox("chk4", "Terminating in -virus?")));
    r.add(button("cmdNext", "&Next"));
    r.add(button("cmdHelp", "Notes on orthography"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        // Any tick fails the name.
        {"chk1", Outcome::fail, ScreenId::frmInvalid},
        {"chk2", Outcome::fail, ScreenId::frmInvalid},
        {"chk3", Outcome::fail, ScreenId::frmInvalid},
        {"chk4", Outcome::fail, ScreenId::frmInvalid},
        {"cmdNext", Outcome::pass},
    };
    r.notes = {{"cmdHelp", ScreenId::frmOrthHelp}};
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
