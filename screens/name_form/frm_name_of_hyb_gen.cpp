#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmNameOfHybGen() {
    ScreenRecord r(ScreenId::frmNameOfHybGen);
    r.add(panel("Shape1"));
    r.add(in("Shape1", onWhite(label("lblQuery", "Are the parents stated?", arialBold(9.6)))));
    r.add(label("lblNote", "Note: No further description or type is required.", arial(9)));
    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid},
    };
    return r;
}

}  // namespace brelin::records
