#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmUnaware() {
    ScreenRecord r(ScreenId::frmUnaware);
    r.add(panel("Shape1"));
    r.add(in("Shape1", onWhite(label("lblQuery", "Was the author unaware of the other name",
                                     arialBold(9.6)))));
    r.add(in("Shape1",
             onWhite(label("lblText2", "believing his name to represent an independent taxon?",
                           arial(9.6)))));
    r.add(button("cmdYes", "&Unaware"));
    r.add(button("cmdNo", "&Aware"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        // The question stays up beneath its verdict and hides only once the verdict has closed.
        // A verdict closing runs no activation here, so the Again or Forward it left is what
        // the stage reads. The Illegitimate verdict cites the homonym article the stage set.
        {"cmdYes", Outcome::none, ScreenId::frmIllegit, nullptr, StateChange::None, nullptr,
         VerdictOver::ShownQuestion},
        {"cmdNo", Outcome::none, ScreenId::frmMisapplied, article::misapplied, StateChange::None,
         nullptr, VerdictOver::ShownQuestion},
    };
    return r;
}

}  // namespace brelin::records
