#include "frm_author_notes.h"
#include "frm_comb_legit.h"
#include "frm_desc_rank.h"
#include "frm_homo_name.h"
#include "frm_homo_sub.h"
#include "frm_known_taxon.h"
#include "frm_orth_var_notes.h"
#include "frm_prior_notes.h"
#include "frm_priority.h"
#include "frm_rel_order_var.h"
#include "frm_superf_bas.h"
#include "frm_superfl.h"
#include "frm_unaware.h"
#include "screen_groups.h"

namespace brelin {

// Homonymy and superfluity screens, then the final checks.
std::unique_ptr<Screen> makeLegitimacyScreen(ScreenId id, Context& context) {
    switch (id) {
        case ScreenId::frmSuperfl:
            return std::make_unique<frmSuperfl>(context);
        case ScreenId::frmSuperfBas:
            return std::make_unique<frmSuperfBas>(context);
        case ScreenId::frmHomoName:
            return std::make_unique<frmHomoName>(context);
        case ScreenId::frmHomoSub:
            return std::make_unique<frmHomoSub>(context);
        case ScreenId::frmUnaware:
            return std::make_unique<frmUnaware>(context);
        case ScreenId::frmOrthVarNotes:
            return std::make_unique<frmOrthVarNotes>(context);
        case ScreenId::frmCombLegit:
            return std::make_unique<frmCombLegit>(context);
        case ScreenId::frmDescRank:
            return std::make_unique<frmDescRank>(context);
        case ScreenId::frmRelOrderVar:
            return std::make_unique<frmRelOrderVar>(context);
        case ScreenId::frmKnownTaxon:
            return std::make_unique<frmKnownTaxon>(context);
        case ScreenId::frmPriority:
            return std::make_unique<frmPriority>(context);
        case ScreenId::frmPriorNotes:
            return std::make_unique<frmPriorNotes>(context);
        case ScreenId::frmAuthorNotes:
            return std::make_unique<frmAuthorNotes>(context);
        default:
            return nullptr;
    }
}

}  // namespace brelin
