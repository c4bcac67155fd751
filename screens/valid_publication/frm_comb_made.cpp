#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmCombMade() {
    ScreenRecord r(ScreenId::frmCombMade);
    r.add(onWhite(label("lbl1",
                        "Were the name and epithet actually put together to form the new "
                        "combination?",
                        arialBold())));
    r.add(button("cmdYes", "&Yes"));
    r.add(button("cmdNo", "&No"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid},
    };
    return r;
}

}  // namespace brelin::records
