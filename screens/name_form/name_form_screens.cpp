#include "frm_hyb_gen_help.h"
#include "frm_hyb_parent.h"
#include "frm_hyb_rank.h"
#include "frm_hyb_sp_help.h"
#include "frm_name_of_fam_inval.h"
#include "frm_name_of_fam_legit.h"
#include "frm_name_of_genus.h"
#include "frm_name_of_hyb_gen.h"
#include "frm_name_of_hyb_gen_correct.h"
#include "frm_name_of_hyb_gen_right.h"
#include "frm_name_of_hyb_sp.h"
#include "frm_name_of_infrasp.h"
#include "frm_name_of_sp.h"
#include "frm_name_of_subgen.h"
#include "frm_orth_help.h"
#include "frm_orth_sp_help.h"
#include "screen_groups.h"

namespace brelin {

std::unique_ptr<Screen> makeNameFormScreen(ScreenId id, Context& context) {
    switch (id) {
        case ScreenId::frmNameOfFamLegit:
            return std::make_unique<frmNameOfFamLegit>(context);
        case ScreenId::frmNameOfFamInval:
            return std::make_unique<frmNameOfFamInval>(context);
        case ScreenId::frmNameOfGenus:
            return std::make_unique<frmNameOfGenus>(context);
        case ScreenId::frmNameOfSubgen:
            return std::make_unique<frmNameOfSubgen>(context);
        case ScreenId::frmOrthHelp:
            return std::make_unique<frmOrthHelp>(context);
        case ScreenId::frmNameOfSp:
            return std::make_unique<frmNameOfSp>(context);
        case ScreenId::frmNameOfInfrasp:
            return std::make_unique<frmNameOfInfrasp>(context);
        case ScreenId::frmOrthSpHelp:
            return std::make_unique<frmOrthSpHelp>(context);
        case ScreenId::frmNameOfHybGen:
            return std::make_unique<frmNameOfHybGen>(context);
        case ScreenId::frmNameOfHybGenRight:
            return std::make_unique<frmNameOfHybGenRight>(context);
        case ScreenId::frmNameOfHybGenCorrect:
            return std::make_unique<frmNameOfHybGenCorrect>(context);
        case ScreenId::frmHybParent:
            return std::make_unique<frmHybParent>(context);
        case ScreenId::frmNameOfHybSp:
            return std::make_unique<frmNameOfHybSp>(context);
        case ScreenId::frmHybRank:
            return std::make_unique<frmHybRank>(context);
        case ScreenId::frmHybGenHelp:
            return std::make_unique<frmHybGenHelp>(context);
        case ScreenId::frmHybSpHelp:
            return std::make_unique<frmHybSpHelp>(context);
        default:
            return nullptr;
    }
}

}  // namespace brelin
