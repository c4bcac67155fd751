#include "frm_comb_notes.h"

namespace brelin {

frmCombNotes::frmCombNotes(Context& context)
    : Screen(context, ScreenId::frmCombNotes, ScreenKind::Help) {
    placement = Placement::Fixed;  // opens at its own place, not over the middle of frmCombBas
    band = colour::cyan;
    Control title = label("Label1", "Special cases (Article 41.8)", arial(9.6));
    title.align = Align::Centre;
    add(title);
    add(label("Label2",
              "To avoid unintended name changes consequent upon a wrongful reference, this may be "
              "corrected when:",
              arial(9.6)));
    add(label("Label3",
              "1.  The correct reference is earlier than that cited, and no reference was made to "
              "it.",
              arial(9.6)));
    add(label("Label4",
              "2.  The new combination would otherwise be validly published as a replacement name.",
              arial(9.6)));
    add(label("Label5",
              "3.  The new combination would otherwise be validly published as a new taxon.",
              arial(9.6)));
    add(button("cmdCancel", "&Cancel", Place::Band), [this] { cmdCancel(); });
}

void frmCombNotes::cmdCancel() {
    hideSelf();
}

}  // namespace brelin
