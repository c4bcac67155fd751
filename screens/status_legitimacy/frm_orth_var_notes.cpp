#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmOrthVarNotes() {
    ScreenRecord r(ScreenId::frmOrthVarNotes, ScreenKind::Help);
    r.width = 520;
    r.add(label("lblTitle", "Orthographic variants", arialBold(9.6)));
    r.add(
        label("lblNote1",
              "   A name can have only one valid orthography." + std::string(36, ' ') +
                  "Variants in the original spelling are decided by which best fits the rules, or "
                  "the first author who explicitly adopts one of them.  Later variants are "
                  "automatically amended to the original form.",
              arial(9)));
    r.add(label(
        "lblNote2",
        "   Confusingly similar names based on the same type are treated as variants, even "
        "though their etymology may be different." +
            std::string(16, ' ') +
            "Similar names based on different types are treated as homonyms if they are likely "
            "to be confused.  There is no simple definition of confusion, taxonomic proximity "
            "and established practicebeing important considerations.  The decision ultimately "
            "rests with the General Committee.",
        arial(9)));
    r.add(button("cmdCancel", "&Cancel", Place::Band));
    return r;
}

}  // namespace brelin::records
