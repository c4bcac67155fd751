#include "roads.h"

namespace brelin::bench {

std::vector<test::Answer> speciesName() {
    return {{"frmRank", "optSpecies|cmdNext"},
            {"frmPubTime", "txtPubTime=1980|cmdNext"},
            {"frmConserve", "Option3|cmdNext"},
            {"frmNameOfSp", "-chk1|-chk2|-chk3|cmdNext"},
            {"frmValidPartner", "cmdYes"},
            {"frmPub", "+chk1|+chk2|cmdNext"},
            {"frmAuthAccept", "cmdYes"},
            {"frmKindOfName", "optOriginal|cmdNext"},
            {"frmDesc", "+chk1|cmdNext"},
            {"frmTypeRequired", "cmdYes"},
            {"frmDescrPiecemeal", "opt1|cmdNext"},
            {"frmSuperfl", "cmdNo"},
            {"frmHomoName", "cmdNo"},
            {"frmCombLegit", "cmdYes"},
            {"frmKnownTaxon", "cmdYes"},
            {"frmPriority", "cmdYes"},
            {"frmCorrect", "cmdNewName"}};
}

std::vector<test::Answer> speciesRoad() {
    std::vector<test::Answer> road = {{"frmBotSplash", "cmdNext"}};
    for (auto& a : speciesName()) road.push_back(a);
    road.back() = {"frmCorrect", "cmdExit"};
    return road;
}

std::vector<test::Answer> longestRoad() {
    return {{"frmBotSplash", "cmdNext"},
            {"frmRank", "optInfraspecific|cmdNext"},
            {"frmPubTime", "txtPubTime=2026|cmdNext"},
            {"frmRelOrder", "cmdYes"},
            {"frmHybParent", "cmdYes"},
            {"frmNameOfHybSp", "cmdYes"},
            {"frmHybRank", "cmdYes"},
            {"frmValidPartner", "cmdYes"},
            {"frmIncludeType", "cmdNo"},
            {"frmRepeat", "cmdNo"},
            {"frmRepeatIllegit", "cmdNo"},
            {"frmPub", "+chk1|+chk2|cmdNext"},
            {"frmAuthAccept", "cmdYes"},
            {"frmKindOfName", "optOriginal|cmdNext"},
            {"frmDesc", "+chk1|cmdNext"},
            {"frmTypeRequired", "cmdYes"},
            {"frmTypeCit", "cmdYes"},
            {"frmDescrPiecemeal", "opt1|cmdNext"},
            {"frmSuperfl", "cmdNo"},
            {"frmHomoSub", "cmdNo"},
            {"frmCombLegit", "cmdYes"},
            {"frmDescRank", "cmdYes"},
            {"frmKnownTaxon", "cmdYes"},
            {"frmPriority", "cmdYes"},
            {"frmCorrect", "cmdExit"}};
}

}  // namespace brelin::bench
