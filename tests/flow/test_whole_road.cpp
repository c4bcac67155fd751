#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

const Road kPublished = {{"frmPub", "cmdNext"}, {"frmAuthAccept", "cmdYes"}};
const Road kOriginal = {{"frmKindOfName", "optOriginal|cmdNext"}, {"frmDesc", "cmdNext"}};
const Road kFinal = {{"frmKnownTaxon", "cmdYes"}, {"frmPriority", "cmdYes"}};
const Road kCorrectThenExit = {{"frmCorrect", "cmdExit"}};

// The species of 1980 with every answer passing, screen by screen, up to the priority
// question (not answered).
Road speciesUpToPriority() {
    return opening("optSpecies", "1980") +
           Road{{"frmConserve", "Option3?ticked|?ref=14|cmdNext"},
                {"frmNameOfSp", "?ref=23|cmdNext"},
                {"frmValidPartner", "?ref=35.1|cmdYes"},
                {"frmPub", "?ref=29, 30, 31|chk1?ticked|chk2?ticked|cmdNext"},
                {"frmAuthAccept", "?ref=36.1, 36.2|cmdYes"},
                {"frmKindOfName", "optOriginal?ticked|cmdNext"},
                {"frmDesc", "?ref=38, 39|cmdNext"},
                {"frmTypeRequired", "?ref=40.1, 40.6|cmdYes"},
                {"frmDescrPiecemeal", "?ref=33.1|cmdNext"},
                {"frmSuperfl", "?ref=52|cmdNo"},
                {"frmHomoName", "?ref=53.1, 53.3|cmdNo"},
                {"frmCombLegit", "?ref=55|cmdYes"},
                {"frmKnownTaxon", "cmdYes"}};
}

Road speciesToPriority() {
    return speciesUpToPriority() +
           Road{{"frmPriority", "?ref=11|lblText1?=Is it the earliest available epithet|cmdYes"}};
}

TEST(WholeRoad, SpeciesOf1980ToCorrectThenNewNameAndBack) {
    Harness h(speciesToPriority() + Road{{"frmCorrect", "cmdBack"},
                                         {"frmPriority", "cmdYes"},
                                         {"frmCorrect", "cmdNewName"},
                                         {"frmRank", "optSpecies?ticked|stop"}},
              2026);
    EXPECT_EQ(h.run(), "") << describe(h);
    EXPECT_EQ(h.state.RankKind, 5);
    EXPECT_EQ(h.state.NameTerm, "epithet");
    EXPECT_EQ(h.state.ParentTerm, "genus");
    EXPECT_EQ(h.state.PubYear, 1980);
    EXPECT_TRUE(h.state.IsOriginalName);
    EXPECT_FALSE(h.state.CheckEnded);
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    EXPECT_EQ(h.context.screen(ScreenId::frmHomoSub).ScreenOutcome, "no");
    EXPECT_EQ(h.context.screen(ScreenId::frmHomoName).ScreenOutcome, "no");
}

struct RoadCase {
    const char* name;
    Road road;
};

class Roads : public ::testing::TestWithParam<RoadCase> {};

TEST_P(Roads, FollowedScreenByScreen) {
    Harness h(GetParam().road, 2026);
    EXPECT_EQ(h.run(), "") << describe(h);
}

// One road to the Correct verdict for each kind of name.
INSTANTIATE_TEST_SUITE_P(
    ToCorrect, Roads,
    ::testing::Values(
        RoadCase{"family",
                 opening("optFamily", "1980") +
                     Road{{"frmConserve", "cmdNext"}, {"frmNameOfFamLegit", "?ref=18.1|cmdYes"}} +
                     kPublished + kOriginal +
                     Road{{"frmDescrPiecemeal", "cmdNext"},
                          {"frmSuperfl", "cmdNo"},
                          {"frmHomoName", "cmdNo"}} +
                     kFinal + kCorrectThenExit},
        RoadCase{"subdivision_of_family", opening("optSubdivisionFamily", "1980") +
                                              Road{{"frmRelOrder", "?ref=5.1|cmdYes"},
                                                   {"frmNameOfFamLegit", "cmdYes"},
                                                   {"frmIncludeTypeFam", "cmdYes"},
                                                   {"frmRepeatFam", "?ref=19.4|cmdYes"}} +
                                              kPublished + kOriginal +
                                              Road{{"frmDescrPiecemeal", "cmdNext"},
                                                   {"frmSuperfl", "cmdNo"},
                                                   {"frmDescRank", "?ref=37.1-3|cmdYes"}} +
                                              kFinal + kCorrectThenExit},
        RoadCase{"genus", opening("optGenus", "1980") +
                              Road{{"frmConserve", "cmdNext"},
                                   {"frmNameOfGenus", "?ref=20|cmdNext"},
                                   {"frmValidPartner",
                                    "lblQuery?=Is it combined with a valid species?|cmdYes"}} +
                              kPublished + kOriginal +
                              Road{{"frmTypeRequired", "cmdYes"},
                                   {"frmDescrPiecemeal", "cmdNext"},
                                   {"frmSuperfl", "cmdNo"},
                                   {"frmHomoName", "cmdNo"}} +
                              kFinal + kCorrectThenExit},
        RoadCase{"subdivision_of_genus", opening("optSubdivisionGenus", "1980") +
                                             Road{{"frmConserve", "cmdNext"},
                                                  {"frmRelOrder", "cmdYes"},
                                                  {"frmNameOfSubgen", "?ref=21.3|cmdNo"},
                                                  {"frmValidPartner", "cmdYes"},
                                                  {"frmIncludeType", "cmdNo"},
                                                  {"frmRepeat", "cmdNo"},
                                                  {"frmRepeatIllegit", "?ref=22.5|cmdNo"}} +
                                             kPublished + kOriginal +
                                             Road{{"frmTypeRequired", "cmdYes"},
                                                  {"frmDescrPiecemeal", "cmdNext"},
                                                  {"frmSuperfl", "cmdNo"},
                                                  {"frmHomoSub", "?ref=53.4|cmdNo"},
                                                  {"frmCombLegit", "cmdYes"},
                                                  {"frmDescRank", "cmdYes"}} +
                                             kFinal + kCorrectThenExit},
        RoadCase{"species", speciesToPriority() + kCorrectThenExit},
        RoadCase{"subdivision_of_species_combination",
                 opening("optSubdivisionSpecies", "1980") +
                     Road{{"frmRelOrder", "cmdYes"},
                          {"frmNameOfInfrasp", "?ref=24|cmdNo"},
                          {"frmValidPartner", "cmdYes"},
                          {"frmIncludeType", "cmdNo"},
                          {"frmRepeat", "cmdNo"},
                          {"frmRepeatIllegit", "?ref=27.2|cmdNo"}} +
                     kPublished +
                     Road{{"frmKindOfName", "optRecomb|cmdNext"},
                          {"frmBasIllegit", "cmdNext"},
                          {"frmCombMade", "?ref=35.2|cmdYes"},
                          {"frmCombBas", "?ref=41|cmdYes"},
                          {"frmDescrPiecemeal", "cmdNext"},
                          {"frmSuperfl", "cmdNo"},
                          {"frmHomoSub", "cmdNo"},
                          {"frmCombLegit", "cmdYes"},
                          {"frmDescRank", "cmdYes"}} +
                     kFinal + kCorrectThenExit},
        RoadCase{"hybrid_genus", opening("optHybridGenus", "1980") +
                                     Road{{"frmNameOfHybGen", "?ref=H9|cmdYes"},
                                          {"frmNameOfHybGenRight", "?ref=H9.1|cmdYes"},
                                          {"frmNameOfHybGenCorrect", "?ref=H8.1|cmdYes"},
                                          {"frmPub", "cmdNext"},
                                          {"frmAuthAccept", "?ref=H9.1|cmdYes"},
                                          {"frmHomoName", "cmdNo"}} +
                                     kFinal + kCorrectThenExit},
        RoadCase{"hybrid_species", opening("optHybridSpecies", "1995") +
                                       Road{{"frmConserve", "cmdNext"},
                                            {"frmHybParent", "?ref=H3.2|cmdYes"},
                                            {"frmNameOfHybSp", "?ref=H10|cmdYes"},
                                            {"frmHybRank", "?ref=H5|cmdYes"},
                                            {"frmValidPartner", "cmdYes"},
                                            {"frmPub", "cmdNext"},
                                            {"frmAuthAccept", "?ref=H9.1|cmdYes"}} +
                                       kOriginal +
                                       Road{{"frmTypeRequired", "cmdYes"},
                                            {"frmTypeCit", "?ref=40.4, 40.7|cmdYes"},
                                            {"frmDescrPiecemeal", "cmdNext"},
                                            {"frmSuperfl", "cmdNo"},
                                            {"frmHomoName", "cmdNo"},
                                            {"frmCombLegit", "cmdYes"}} +
                                       kFinal + kCorrectThenExit},
        RoadCase{"infraspecific_hybrid_of_1880",
                 opening("optInfraspecific", "1880") +
                     Road{{"frmRelOrder", "cmdYes"},
                          {"frmHybParent", "lblNoParent?shown|cmdNo"},
                          {"frmValidPartner", "cmdYes"},
                          {"frmIncludeType", "cmdNo"},
                          {"frmRepeat", "cmdNo"},
                          {"frmRepeatIllegit", "cmdNo"},
                          {"frmPub", "cmdNext"},
                          {"frmAuthAccept", "cmdYes"}} +
                     kOriginal +
                     Road{{"frmSuperfl", "cmdNo"},
                          {"frmHomoSub", "cmdNo"},
                          {"frmCombLegit", "cmdYes"},
                          {"frmDescRank", "cmdYes"}} +
                     kFinal + kCorrectThenExit}),
    [](const auto& info) { return std::string(info.param.name); });

// The other six verdicts, each with the reference it shows.
INSTANTIATE_TEST_SUITE_P(
    OtherVerdicts, Roads,
    ::testing::Values(
        RoadCase{
            "incorrect_by_priority",
            speciesUpToPriority() + Road{{"frmPriority", "cmdBack"},
                                         {"frmKnownTaxon", "cmdYes"},
                                         {"frmPriority", "cmdNo"},
                                         {"frmIncorrect", "txtArt?=11|lblInfo?shown|cmdNewName"},
                                         {"frmRank", "stop"}}},
        RoadCase{"invalid_genus_form",
                 opening("optGenus", "1980") + Road{{"frmConserve", "cmdNext"},
                                                    {"frmNameOfGenus", "+chk3|cmdNext"},
                                                    {"frmInvalid", "txtArt?=20|cmdBack"},
                                                    {"frmNameOfGenus", "chk3?ticked|-chk3|cmdNext"},
                                                    {"frmValidPartner", "stop"}}},
        RoadCase{"illegitimate_superfluous",
                 speciesUpToPriority() + Road{{"frmPriority", "cmdBack"},
                                              {"frmKnownTaxon", "cmdBack"},
                                              {"frmCombLegit", "cmdBack"},
                                              {"frmHomoName", "cmdBack"},
                                              {"frmSuperfl", "cmdYes"},
                                              {"frmIllegit", "txtArticle?=52|cmdNewName"},
                                              {"frmRank", "stop"}}},
        RoadCase{"autonym",
                 opening("optSubdivisionGenus", "1980") +
                     Road{{"frmConserve", "cmdNext"},
                          {"frmRelOrder", "cmdYes"},
                          {"frmNameOfSubgen", "cmdNo"},
                          {"frmValidPartner", "cmdYes"},
                          {"frmIncludeType", "cmdYes"},
                          {"frmRepeat", "cmdYes"},
                          {"frmAutonym", "lblNote4?=See articles 11.6, 22.1, 32.6|cmdBack"},
                          {"frmRepeat", "cmdYes"},
                          {"frmAutonym", "cmdNewName"},
                          {"frmRank", "stop"}}},
        RoadCase{"misapplied", speciesUpToPriority() +
                                   Road{{"frmPriority", "cmdBack"},
                                        {"frmKnownTaxon", "cmdBack"},
                                        {"frmCombLegit", "cmdBack"},
                                        {"frmHomoName", "cmdYes"},
                                        {"frmUnaware", "?ref=53.1, 53.3|cmdNo"},
                                        {"frmMisapplied", "lblSeeArticle?=See Article 50D|cmdBack"},
                                        {"frmUnaware", "?ref=53.1, 53.3|cmdYes"},
                                        {"frmIllegit", "txtArticle?=53.1, 53.3|cmdNewName"},
                                        {"frmRank", "stop"}}},
        RoadCase{"uncertain_application",
                 speciesUpToPriority() + Road{{"frmPriority", "cmdBack"},
                                              {"frmKnownTaxon", "cmdNo"},
                                              {"frmUncertainApp", "cmdNewName"},
                                              {"frmRank", "stop"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Back at the seams between the stages.
INSTANTIATE_TEST_SUITE_P(
    BackAtTheSeams, Roads,
    ::testing::Values(
        RoadCase{"superfluous_back_to_description_for_an_original_name",
                 speciesUpToPriority() + Road{{"frmPriority", "cmdBack"},
                                              {"frmKnownTaxon", "cmdBack"},
                                              {"frmCombLegit", "cmdBack"},
                                              {"frmHomoName", "cmdBack"},
                                              {"frmSuperfl", "cmdBack"},
                                              {"frmDesc", "cmdBack"},
                                              {"frmKindOfName", "cmdBack"},
                                              {"frmAuthAccept", "cmdBack"},
                                              {"frmPub", "cmdBack"},
                                              {"frmValidPartner", "cmdBack"},
                                              {"frmNameOfSp", "cmdBack"},
                                              {"frmPubTime", "cmdBack"},
                                              {"frmRank", "cmdBack"},
                                              {"frmBotSplash", "cmdExit"}}},
        RoadCase{"superfluous_back_to_basionym_for_a_combination",
                 opening("optGenus", "1960") +
                     Road{{"frmConserve", "cmdNext"},
                          {"frmNameOfGenus", "cmdNext"},
                          {"frmValidPartner", "cmdYes"}} +
                     kPublished +
                     Road{{"frmKindOfName", "optRecomb|cmdNext"},
                          {"frmCombBas", "cmdYes"},
                          {"frmSuperfl", "cmdBack"},
                          {"frmCombBas", "cmdBack"},
                          {"frmKindOfName", "stop"}}},
        RoadCase{"family_publication_back_to_name_form",
                 opening("optFamily", "1980") + Road{{"frmConserve", "cmdNext"},
                                                     {"frmNameOfFamLegit", "cmdYes"},
                                                     {"frmPub", "cmdBack"},
                                                     {"frmNameOfFamLegit", "cmdBack"},
                                                     {"frmPubTime", "stop"}}},
        RoadCase{"family_subdivision_back_through_type_and_order",
                 opening("optSubdivisionFamily", "1980") + Road{{"frmRelOrder", "cmdYes"},
                                                                {"frmNameOfFamLegit", "cmdYes"},
                                                                {"frmIncludeTypeFam", "cmdYes"},
                                                                {"frmRepeatFam", "cmdYes"},
                                                                {"frmPub", "cmdBack"},
                                                                {"frmIncludeTypeFam", "cmdBack"},
                                                                {"frmNameOfFamLegit", "cmdBack"},
                                                                {"frmRelOrder", "cmdBack"},
                                                                {"frmPubTime", "stop"}}},
        RoadCase{"subdivision_of_family_rank_back_to_superfluous",
                 opening("optSubdivisionFamily", "1980") +
                     Road{{"frmRelOrder", "cmdYes"},
                          {"frmNameOfFamLegit", "cmdYes"},
                          {"frmIncludeTypeFam", "cmdNo"},
                          {"frmRepeatFam", "cmdNo"}} +
                     kPublished + kOriginal +
                     Road{{"frmDescrPiecemeal", "cmdNext"},
                          {"frmSuperfl", "cmdNo"},
                          {"frmDescRank", "cmdBack"},
                          {"frmSuperfl", "cmdNo"},
                          {"frmDescRank", "cmdYes"},
                          {"frmKnownTaxon", "cmdBack"},
                          {"frmDescRank", "stop"}}},
        RoadCase{"hybrid_genus_homonym_back_to_acceptance",
                 opening("optHybridGenus", "1980") + Road{{"frmNameOfHybGen", "cmdYes"},
                                                          {"frmNameOfHybGenRight", "cmdYes"},
                                                          {"frmNameOfHybGenCorrect", "cmdYes"},
                                                          {"frmPub", "cmdNext"},
                                                          {"frmAuthAccept", "cmdYes"},
                                                          {"frmHomoName", "cmdBack"},
                                                          {"frmAuthAccept", "?ref=H9.1|cmdBack"},
                                                          {"frmPub", "cmdBack"},
                                                          {"frmNameOfHybGen", "cmdBack"},
                                                          {"frmPubTime", "stop"}}},
        RoadCase{"genus_known_taxon_back_to_homonym", opening("optGenus", "1980") +
                                                          Road{{"frmConserve", "cmdNext"},
                                                               {"frmNameOfGenus", "cmdNext"},
                                                               {"frmValidPartner", "cmdYes"}} +
                                                          kPublished + kOriginal +
                                                          Road{{"frmTypeRequired", "cmdYes"},
                                                               {"frmDescrPiecemeal", "cmdNext"},
                                                               {"frmSuperfl", "cmdNo"},
                                                               {"frmHomoName", "cmdNo"},
                                                               {"frmKnownTaxon", "cmdBack"},
                                                               {"frmHomoName", "cmdBack"},
                                                               {"frmSuperfl", "cmdBack"},
                                                               {"frmDesc", "stop"}}},
        RoadCase{"subdivision_of_genus_name_form_back_to_relative_order",
                 opening("optSubdivisionGenus", "1980") + Road{{"frmConserve", "cmdNext"},
                                                               {"frmRelOrder", "cmdYes"},
                                                               {"frmNameOfSubgen", "cmdBack"},
                                                               {"frmRelOrder", "?ref=5.1|cmdBack"},
                                                               {"frmPubTime", "stop"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brelin::test
