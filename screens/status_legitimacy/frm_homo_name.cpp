#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmHomoName() {
    ScreenRecord r(ScreenId::frmHomoName);
    // Until the first answer (or the stage's own "no") the slot holds the capitalised word,
    // which the stage never takes for "yes".
    r.startWord = Outcome::No;
    r.add(panel("Shape1"));
    r.add(in("Shape1", onWhite(label("lblQuery", "Is it a later homonym?", arialBold(9.6)))));
    r.add(in("Shape1", onWhite(label("lblText2",
                                     "being the same as an earlier name or combination based on a "
                                     "different type, or confusingly similar to it.",
                                     arial(9.6)))));
    r.add(button("cmdYes", "&Yes"));
    r.add(button("cmdNo", "&No"));
    r.add(button("cmdHelp", "&Help"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::yes},
        {"cmdNo", Outcome::no},
    };
    r.notes = {{"cmdHelp", ScreenId::frmOrthVarNotes}};
    return r;
}

}  // namespace brelin::records
