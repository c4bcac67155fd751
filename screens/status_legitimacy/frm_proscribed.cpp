#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmProscribed() {
    ScreenRecord r(ScreenId::frmProscribed);
    r.add(panel("Shape1"));
    r.add(in("Shape1", onWhite(label("lblQuery",
                                     "Is the name taken from a work of unorthodox nomenclature "
                                     "listed in App. VI of the Code?",
                                     arialBold()))));
    r.add(label("lblNote", "After 1800 the only listed work is tarvenot's Flora Europae",
                arial(9.6)));
    addYesNoBack(r);
    r.answers = {
        // Yes is the failing answer: the verdict shows the reference the stage set.
        {"cmdYes", Outcome::fail, ScreenId::frmInvalid},
        {"cmdNo", Outcome::pass},
    };
    return r;
}

}  // namespace brelin::records
