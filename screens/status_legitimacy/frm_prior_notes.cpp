#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmPriorNotes() {
    ScreenRecord r(ScreenId::frmPriorNotes, ScreenKind::Help);
    r.caption = "frmPrioriNotes";
    r.width = 520;
    r.add(label("lblTitle", "Priority", arialBold(9.6)));
    r.add(label(
        "lblNote1",
        "    A name has no priority outside its own rank." + std::string(32, ' ') +
            "Within its rank the earliest legitimate name takes priority, its date being the one "
            "printed on the publication unless proved wrong.. Parallel publication in printed and "
            "electronic form bears the same date, unless evidently different",
        arial(9)));
    r.add(
        label("lblNote2",
              "   Transfers take priority from their basionym; replacement names from their own "
              "publication; autonyms from the name which established them, and have priority over "
              "this.",
              arial(9)));
    r.add(label(
        "lblNote3",
        "   If homonyms or synonyms have equal priority, the author who first chooses between "
        "them must be followed." +
            std::string(23, ' '),
        arial(9)));
    r.add(label("lblNote4", "Fossils do not compete with living plants", arial(9)));
    r.add(button("cmdCancel", "&Cancel", Place::Band));
    return r;
}

}  // namespace brelin::records
