#include "frm_auth_accept.h"
#include "frm_bas_illegit.h"
#include "frm_comb_bas.h"
#include "frm_comb_made.h"
#include "frm_comb_notes.h"
#include "frm_des_notes.h"
#include "frm_desc.h"
#include "frm_descr_piecemeal.h"
#include "frm_kind_of_name.h"
#include "frm_pub.h"
#include "frm_type_cit.h"
#include "frm_type_notes.h"
#include "frm_type_required.h"
#include "screen_groups.h"

namespace brelin {

std::unique_ptr<Screen> makePublicationScreen(ScreenId id, Context& context) {
    switch (id) {
        case ScreenId::frmPub:
            return std::make_unique<frmPub>(context);
        case ScreenId::frmAuthAccept:
            return std::make_unique<frmAuthAccept>(context);
        case ScreenId::frmKindOfName:
            return std::make_unique<frmKindOfName>(context);
        case ScreenId::frmBasIllegit:
            return std::make_unique<frmBasIllegit>(context);
        case ScreenId::frmCombMade:
            return std::make_unique<frmCombMade>(context);
        case ScreenId::frmCombBas:
            return std::make_unique<frmCombBas>(context);
        case ScreenId::frmCombNotes:
            return std::make_unique<frmCombNotes>(context);
        case ScreenId::frmDesc:
            return std::make_unique<frmDesc>(context);
        case ScreenId::frmTypeRequired:
            return std::make_unique<frmTypeRequired>(context);
        case ScreenId::frmTypeCit:
            return std::make_unique<frmTypeCit>(context);
        case ScreenId::frmDescrPiecemeal:
            return std::make_unique<frmDescrPiecemeal>(context);
        case ScreenId::frmDesNotes:
            return std::make_unique<frmDesNotes>(context);
        case ScreenId::frmTypeNotes:
            return std::make_unique<frmTypeNotes>(context);
        default:
            return nullptr;
    }
}

}  // namespace brelin
