#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmKnownTaxon() {
    ScreenRecord r(ScreenId::frmKnownTaxon);
    r.add(panel("Shape1"));
    r.add(in("Shape1",
             onWhite(label("lblText1", "Can the name be associated with", arialBold(9.6)))));
    r.add(in("Shape1", onWhite(label("lblText2", "a recognizable taxon?", arialBold(9.6)))));
    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmUncertainApp},
    };
    return r;
}

}  // namespace brelin::records
