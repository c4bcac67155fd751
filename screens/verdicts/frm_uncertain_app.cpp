#include "frm_uncertain_app.h"

namespace brelin {

frmUncertainApp::frmUncertainApp(Context& context)
    : VerdictScreen(context, ScreenId::frmUncertainApp, "THE NAME IS OF UNCERTAIN APPLICATION",
                    Rgb{128, 128, 0}, colour::yellow) {
    note("lblNote1", "It is legitimate, but unusable.");
    note("lblNote2",
         "Correction of ambiguity by retypification is allowed, but may be implausible if the "
         "description is defective and potential type elements are undefined or missing.");
    note("lblNote3",
         "The name can be reactivated to compete for priority if evidence resolving the "
         "uncertainty is eventually discovered.");
    bandButtons();
}

}  // namespace brelin
