#include "frm_autonym.h"
#include "frm_correct.h"
#include "frm_illegit.h"
#include "frm_incorrect.h"
#include "frm_invalid.h"
#include "frm_misapplied.h"
#include "frm_uncertain_app.h"
#include "screen_groups.h"

namespace brelin {

std::unique_ptr<Screen> makeVerdictScreen(ScreenId id, Context& context) {
    switch (id) {
        case ScreenId::frmCorrect:
            return std::make_unique<frmCorrect>(context);
        case ScreenId::frmIncorrect:
            return std::make_unique<frmIncorrect>(context);
        case ScreenId::frmInvalid:
            return std::make_unique<frmInvalid>(context);
        case ScreenId::frmIllegit:
            return std::make_unique<frmIllegit>(context);
        case ScreenId::frmAutonym:
            return std::make_unique<frmAutonym>(context);
        case ScreenId::frmMisapplied:
            return std::make_unique<frmMisapplied>(context);
        case ScreenId::frmUncertainApp:
            return std::make_unique<frmUncertainApp>(context);
        default:
            return nullptr;
    }
}

}  // namespace brelin
