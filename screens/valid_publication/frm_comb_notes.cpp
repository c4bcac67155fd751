#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmCombNotes() {
    ScreenRecord r(ScreenId::frmCombNotes, ScreenKind::Help);
    r.placement = Placement::Fixed;  // opens at its own place, not over the middle of frmCombBas
    Control title = label("Label1", "Special cases (Article 41.8)", arial(9.6));
    title.align = Align::Centre;
    r.add(title);
    r.add(
        label("Label2",
              "To avoid unintended name changes consequent upon a wrongful reference, this may be "
              "corrected when:",
              arial(9.6)));
    r.add(
        label("Label3",
              "1.  The correct reference is earlier than that cited, and no reference was made to "
              "it.",
              arial(9.6)));
    r.add(
        label("Label4",
              "2.  The new combination would otherwise be validly published as a replacement name.",
              arial(9.6)));
    r.add(label("Label5",
                "3.  The new combination would otherwise be validly published as a new taxon.",
                arial(9.6)));
    r.add(button("cmdCancel", "&Cancel", Place::Band));
    return r;
}

}  // namespace brelin::records
