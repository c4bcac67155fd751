#pragma once

#include <cstddef>
#include <string_view>

namespace brelin {

// Every screen of the checklist. The enumerator is the screen's name. Laid out by hand, in
// the order of the stages, which a formatter would run together.
// clang-format off
#define BRELIN_SCREENS(X)                                                                         \
    X(frmBotSplash) X(frmRank) X(frmPubTime)                                                       \
    X(frmNameOfFamLegit) X(frmNameOfFamInval) X(frmNameOfGenus) X(frmNameOfSubgen) X(frmOrthHelp) \
    X(frmNameOfSp) X(frmNameOfInfrasp) X(frmOrthSpHelp) X(frmNameOfHybGen)                        \
    X(frmNameOfHybGenRight) X(frmNameOfHybGenCorrect) X(frmHybParent) X(frmNameOfHybSp)           \
    X(frmHybRank) X(frmHybGenHelp) X(frmHybSpHelp)                                                 \
    X(frmValidPartner) X(frmIncludeType) X(frmRepeat) X(frmRepeatIllegit) X(frmIncludeTypeFam)    \
    X(frmRepeatFam) X(frmPub) X(frmAuthAccept) X(frmKindOfName) X(frmBasIllegit) X(frmCombMade)   \
    X(frmCombBas) X(frmCombNotes) X(frmDesc) X(frmTypeRequired) X(frmTypeCit)                     \
    X(frmDescrPiecemeal) X(frmDesNotes) X(frmTypeNotes)                                            \
    X(frmProscribed) X(frmConserve) X(frmConserveNotes) X(frmConserveUnlist) X(frmRelOrder)       \
    X(frmSuperfl) X(frmSuperfBas) X(frmHomoName) X(frmHomoSub) X(frmUnaware) X(frmOrthVarNotes)   \
    X(frmCombLegit) X(frmDescRank) X(frmRelOrderVar) X(frmKnownTaxon) X(frmPriority)              \
    X(frmPriorNotes) X(frmAuthorNotes)                                                             \
    X(frmCorrect) X(frmIncorrect) X(frmInvalid) X(frmIllegit) X(frmAutonym) X(frmMisapplied)      \
    X(frmUncertainApp)
// clang-format on

#define BRELIN_SCREEN_ENUM(name) name,
enum class ScreenId : unsigned char { BRELIN_SCREENS(BRELIN_SCREEN_ENUM) };
#undef BRELIN_SCREEN_ENUM

#define BRELIN_SCREEN_COUNT(name) +1
inline constexpr std::size_t kScreenCount = 0 BRELIN_SCREENS(BRELIN_SCREEN_COUNT);
#undef BRELIN_SCREEN_COUNT

// The screen's name as written in the code ("frmRank"), not its window caption.
std::string_view screenName(ScreenId id);

}  // namespace brelin
