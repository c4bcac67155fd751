#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmConserveUnlist() {
    ScreenRecord r(ScreenId::frmConserveUnlist);
    r.border = Border::Resizable;
    r.placement = Placement::Fixed;
    r.left = 100;
    r.top = 110;
    r.add(onWhite(label("lblQuery",
                        "   Is there an earlier legitimate synonym not listed as rejected?",
                        arialBold(10.2))));
    r.add(button("cmdYes", "Yes"));
    r.add(button("cmdNo", "No"));
    r.add(button("cmdBack", "Back", Place::Corner));
    r.answers = {
        // The verdicts show the reference still standing from frmConserve.
        {"cmdYes", Outcome::none, ScreenId::frmIncorrect},
        {"cmdNo", Outcome::none, ScreenId::frmCorrect},
    };
    return r;
}

}  // namespace brelin::records
