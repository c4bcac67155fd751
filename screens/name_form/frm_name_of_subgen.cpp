#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmNameOfSubgen() {
    ScreenRecord r(ScreenId::frmNameOfSubgen);
    r.add(panel("shaShape"));
    r.add(in("shaShape",
             onWhite(label("lblQuery", "Is it the name of  its own genus prefixed by Eu-?",
                           arialBold(9.6)))));
    r.add(button("cmdYes", "&Yes"));
    r.add(button("cmdNo", "&No"));
    r.add(button("cmdHelp", "Notes on orthography"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::fail, ScreenId::frmInvalid},
        {"cmdNo", Outcome::pass},
    };
    r.notes = {{"cmdHelp", ScreenId::frmOrthHelp}};
    return r;
}

}  // namespace brelin::records
