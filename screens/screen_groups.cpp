#include "screen_groups.h"

#include <array>

#include "frm_bot_splash.h"
#include "frm_illegit.h"
#include "frm_incorrect.h"
#include "frm_invalid.h"
#include "frm_pub_time.h"
#include "frm_rank.h"
#include "screen_records.h"

namespace brelin {

namespace {

using Make = std::unique_ptr<Screen> (*)(Context& context);

struct Registration {
    ScreenId id;
    Make make = nullptr;
};

template <class Class>
std::unique_ptr<Screen> built(Context& context) {
    return std::make_unique<Class>(context);
}

template <ScreenRecord (*record)()>
std::unique_ptr<Screen> fromRecord(Context& context) {
    return std::make_unique<RecordScreen>(context, record());
}

template <VerdictRecord (*record)()>
std::unique_ptr<Screen> fromVerdictRecord(Context& context) {
    return std::make_unique<VerdictScreen>(context, record());
}

// Every screen, in the order of its id. A screen left out leaves an empty row at the end,
// whose id is the first screen's, and one out of place a row whose id is not its index:
// either stops the build.
constexpr std::array<Registration, kScreenCount> kScreens = {{
    {ScreenId::frmBotSplash, built<frmBotSplash>},
    {ScreenId::frmRank, built<frmRank>},
    {ScreenId::frmPubTime, built<frmPubTime>},
    {ScreenId::frmNameOfFamLegit, fromRecord<records::frmNameOfFamLegit>},
    {ScreenId::frmNameOfFamInval, fromRecord<records::frmNameOfFamInval>},
    {ScreenId::frmNameOfGenus, fromRecord<records::frmNameOfGenus>},
    {ScreenId::frmNameOfSubgen, fromRecord<records::frmNameOfSubgen>},
    {ScreenId::frmOrthHelp, fromRecord<records::frmOrthHelp>},
    {ScreenId::frmNameOfSp, fromRecord<records::frmNameOfSp>},
    {ScreenId::frmNameOfInfrasp, fromRecord<records::frmNameOfInfrasp>},
    {ScreenId::frmOrthSpHelp, fromRecord<records::frmOrthSpHelp>},
    {ScreenId::frmNameOfHybGen, fromRecord<records::frmNameOfHybGen>},
    {ScreenId::frmNameOfHybGenRight, fromRecord<records::frmNameOfHybGenRight>},
    {ScreenId::frmNameOfHybGenCorrect, fromRecord<records::frmNameOfHybGenCorrect>},
    {ScreenId::frmHybParent, fromRecord<records::frmHybParent>},
    {ScreenId::frmNameOfHybSp, fromRecord<records::frmNameOfHybSp>},
    {ScreenId::frmHybRank, fromRecord<records::frmHybRank>},
    {ScreenId::frmHybGenHelp, fromRecord<records::frmHybGenHelp>},
    {ScreenId::frmHybSpHelp, fromRecord<records::frmHybSpHelp>},
    {ScreenId::frmValidPartner, fromRecord<records::frmValidPartner>},
    {ScreenId::frmIncludeType, fromRecord<records::frmIncludeType>},
    {ScreenId::frmRepeat, fromRecord<records::frmRepeat>},
    {ScreenId::frmRepeatIllegit, fromRecord<records::frmRepeatIllegit>},
    {ScreenId::frmIncludeTypeFam, fromRecord<records::frmIncludeTypeFam>},
    {ScreenId::frmRepeatFam, fromRecord<records::frmRepeatFam>},
    {ScreenId::frmPub, fromRecord<records::frmPub>},
    {ScreenId::frmAuthAccept, fromRecord<records::frmAuthAccept>},
    {ScreenId::frmKindOfName, fromRecord<records::frmKindOfName>},
    {ScreenId::frmBasIllegit, fromRecord<records::frmBasIllegit>},
    {ScreenId::frmCombMade, fromRecord<records::frmCombMade>},
    {ScreenId::frmCombBas, fromRecord<records::frmCombBas>},
    {ScreenId::frmCombNotes, fromRecord<records::frmCombNotes>},
    {ScreenId::frmDesc, fromRecord<records::frmDesc>},
    {ScreenId::frmTypeRequired, fromRecord<records::frmTypeRequired>},
    {ScreenId::frmTypeCit, fromRecord<records::frmTypeCit>},
    {ScreenId::frmDescrPiecemeal, fromRecord<records::frmDescrPiecemeal>},
    {ScreenId::frmDesNotes, fromRecord<records::frmDesNotes>},
    {ScreenId::frmTypeNotes, fromRecord<records::frmTypeNotes>},
    {ScreenId::frmProscribed, fromRecord<records::frmProscribed>},
    {ScreenId::frmConserve, fromRecord<records::frmConserve>},
    {ScreenId::frmConserveNotes, fromRecord<records::frmConserveNotes>},
    {ScreenId::frmConserveUnlist, fromRecord<records::frmConserveUnlist>},
    {ScreenId::frmRelOrder, fromRecord<records::frmRelOrder>},
    {ScreenId::frmSuperfl, fromRecord<records::frmSuperfl>},
    {ScreenId::frmSuperfBas, fromRecord<records::frmSuperfBas>},
    {ScreenId::frmHomoName, fromRecord<records::frmHomoName>},
    {ScreenId::frmHomoSub, fromRecord<records::frmHomoSub>},
    {ScreenId::frmUnaware, fromRecord<records::frmUnaware>},
    {ScreenId::frmOrthVarNotes, fromRecord<records::frmOrthVarNotes>},
    {ScreenId::frmCombLegit, fromRecord<records::frmCombLegit>},
    {ScreenId::frmDescRank, fromRecord<records::frmDescRank>},
    {ScreenId::frmRelOrderVar, fromRecord<records::frmRelOrderVar>},
    {ScreenId::frmKnownTaxon, fromRecord<records::frmKnownTaxon>},
    {ScreenId::frmPriority, fromRecord<records::frmPriority>},
    {ScreenId::frmPriorNotes, fromRecord<records::frmPriorNotes>},
    {ScreenId::frmAuthorNotes, fromRecord<records::frmAuthorNotes>},
    {ScreenId::frmCorrect, fromVerdictRecord<records::frmCorrect>},
    {ScreenId::frmIncorrect, built<frmIncorrect>},
    {ScreenId::frmInvalid, built<frmInvalid>},
    {ScreenId::frmIllegit, built<frmIllegit>},
    {ScreenId::frmAutonym, fromVerdictRecord<records::frmAutonym>},
    {ScreenId::frmMisapplied, fromVerdictRecord<records::frmMisapplied>},
    {ScreenId::frmUncertainApp, fromVerdictRecord<records::frmUncertainApp>},
}};

// Only the ids are compared: a sanitizer build cannot compare a function's address while
// compiling, and a missing row shows as an id out of place all the same.
constexpr bool everyScreenInItsPlace() {
    for (std::size_t i = 0; i < kScreens.size(); ++i)
        if (static_cast<std::size_t>(kScreens[i].id) != i) return false;
    return true;
}
static_assert(everyScreenInItsPlace(), "every screen is registered once, in the order of its id");

}  // namespace

std::unique_ptr<Screen> makeScreen(ScreenId id, Context& context) {
    return kScreens[static_cast<std::size_t>(id)].make(context);
}

}  // namespace brelin
