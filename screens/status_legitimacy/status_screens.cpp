#include "frm_conserve.h"
#include "frm_conserve_notes.h"
#include "frm_conserve_unlist.h"
#include "frm_proscribed.h"
#include "frm_rel_order.h"
#include "screen_groups.h"

namespace brelin {

std::unique_ptr<Screen> makeStatusScreen(ScreenId id, Context& context) {
    switch (id) {
        case ScreenId::frmProscribed:
            return std::make_unique<frmProscribed>(context);
        case ScreenId::frmConserve:
            return std::make_unique<frmConserve>(context);
        case ScreenId::frmConserveNotes:
            return std::make_unique<frmConserveNotes>(context);
        case ScreenId::frmConserveUnlist:
            return std::make_unique<frmConserveUnlist>(context);
        case ScreenId::frmRelOrder:
            return std::make_unique<frmRelOrder>(context);
        default:
            return nullptr;
    }
}

}  // namespace brelin
