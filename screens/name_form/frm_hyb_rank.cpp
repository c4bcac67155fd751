#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmHybRank() {
    ScreenRecord r(ScreenId::frmHybRank);
    r.add(panel("Shape1"));
    r.add(in("Shape1", onWhite(label("lblQuery", "Is the rank correct?", arialBold(9.6)))));
    r.add(label("Label1", "The rank should be that of the parents, or the lowest if unequal.",
                arial(9)));
    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid},
    };
    return r;
}

}  // namespace brelin::records
