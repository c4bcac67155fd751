#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmNameOfHybGenCorrect() {
    ScreenRecord r(ScreenId::frmNameOfHybGenCorrect);
    r.add(panel("Shape1"));
    r.add(in("Shape1",
             onWhite(label("lblQuery", "Are the stated parental names taxonomically correct?",
                           arialBold(9.6)))));
    r.add(button("cmdYes", "&Yes"));
    r.add(button("cmdNo", "&No"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmIncorrect},
    };
    return r;
}

}  // namespace brelin::records
