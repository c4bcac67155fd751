#include "screen_records.h"

namespace brelin::records {

VerdictRecord frmMisapplied() {
    Control auct = label("lblNote3", "auct non Smith", arial(9.6));
    auct.indent = 24;
    return {.id = ScreenId::frmMisapplied,
            .title = "THIS IS A MISAPPLIED NAME",
            .titleColour = Rgb{128, 0, 128},
            .bandColour = Rgb{128, 0, 128},
            .notes = {label("lblNote1",
                            "It is not a new homonym, but an old name mistakenly applied to a "
                            "different taxon, believing the two to be identical.",
                            arial(9.6)),
                      label("lblNote2",
                            "In synonymy it should be distinguished by terms such as:", arial(9.6)),
                      auct, label("lblNote4", "or sensu Jones non Smith", arial(9.6)),
                      label("lblSeeArticle", "See Article 50D", arial(9.6))}};
}

}  // namespace brelin::records
