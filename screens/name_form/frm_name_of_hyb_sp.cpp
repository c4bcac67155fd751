#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmNameOfHybSp() {
    ScreenRecord r(ScreenId::frmNameOfHybSp);
    r.caption = "frmNameUfHybSp";  // its title keeps the old slip of the pen
    r.add(panel("Shape1"));
    r.add(
        in("Shape1", onWhite(label("lblQuery", "Is the name correctly formed?", arialBold(9.6)))));
    r.add(button("cmdYes", "&Yes"));
    r.add(button("cmdNo", "&No"));
    r.add(button("cmdHelp", "&Help"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid},
    };
    r.notes = {{"cmdHelp", ScreenId::frmHybSpHelp}};
    return r;
}

}  // namespace brelin::records
