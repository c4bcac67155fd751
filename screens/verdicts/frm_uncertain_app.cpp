#include "screen_records.h"

namespace brelin::records {

VerdictRecord frmUncertainApp() {
    return {.id = ScreenId::frmUncertainApp,
            .title = "THE NAME IS OF UNCERTAIN APPLICATION",
            .titleColour = Rgb{128, 128, 0},
            .bandColour = colour::yellow,
            .notes = {label("lblNote1", "It is legitimate, but unusable.", arial(9.6)),
                      label("lblNote2",
                            "Correction of ambiguity by retypification is allowed, but may be "
                            "implausible if the description is defective and potential type "
                            "elements are undefined or missing.",
                            arial(9.6)),
                      label("lblNote3",
                            "The name can be reactivated to compete for priority if evidence "
                            "resolving the uncertainty is eventually discovered.",
                            arial(9.6))}};
}

}  // namespace brelin::records
