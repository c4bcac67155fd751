#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmCombMade() {
    ScreenRecord r(ScreenId::frmCombMade);
    r.add(onWhite(label("lbl1",
                        "Were the name and epithet actually put together to form the new "
                        "combination?",
                        arialBold())));
    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid},
    };
    return r;
}

}  // namespace brelin::records
