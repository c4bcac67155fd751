#include "frm_include_type.h"
#include "frm_include_type_fam.h"
#include "frm_repeat.h"
#include "frm_repeat_fam.h"
#include "frm_repeat_illegit.h"
#include "frm_valid_partner.h"
#include "screen_groups.h"

namespace brelin {

std::unique_ptr<Screen> makeTypeRepetitionScreen(ScreenId id, Context& context) {
    switch (id) {
        case ScreenId::frmValidPartner:
            return std::make_unique<frmValidPartner>(context);
        case ScreenId::frmIncludeType:
            return std::make_unique<frmIncludeType>(context);
        case ScreenId::frmRepeat:
            return std::make_unique<frmRepeat>(context);
        case ScreenId::frmRepeatIllegit:
            return std::make_unique<frmRepeatIllegit>(context);
        case ScreenId::frmIncludeTypeFam:
            return std::make_unique<frmIncludeTypeFam>(context);
        case ScreenId::frmRepeatFam:
            return std::make_unique<frmRepeatFam>(context);
        default:
            return nullptr;
    }
}

}  // namespace brelin
