#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmRelOrderVar() {
    ScreenRecord r(ScreenId::frmRelOrderVar);
    r.border = Border::Resizable;
    r.placement = Placement::Fixed;
    r.left = 180;
    r.top = 140;
    r.add(onWhite(label("lblQuery",
                        "  Was only one infraspecific rank admitted in the whole publication?",
                        arialBold(10.2))));
    r.add(on(colour::paleYellow,
             label("lblNote", "   If yes, varietal rank can be assumed", arial(9.6))));
    r.add(button("cmdYes", "Yes"));
    r.add(button("cmdNo", "No"));
    r.add(button("cmdBack", "Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::pass, std::nullopt, nullptr, StateChange::RankInPlace},
        // The Incorrect verdict shows its rank note.
        {"cmdNo", Outcome::fail, ScreenId::frmIncorrect, nullptr, StateChange::RankMisplaced},
    };
    return r;
}

}  // namespace brelin::records
