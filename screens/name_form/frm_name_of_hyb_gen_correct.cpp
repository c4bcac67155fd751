#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmNameOfHybGenCorrect() {
    ScreenRecord r(ScreenId::frmNameOfHybGenCorrect);
    r.add(panel("Shape1"));
    r.add(in("Shape1",
             onWhite(label("lblQuery", "Are the stated parental names taxonomically correct?",
                           arialBold(9.6)))));
    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmIncorrect},
    };
    return r;
}

}  // namespace brelin::records
