#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

enum class Entry { Forward, ByBack };

struct Road {
    const char* name;
    int kind;
    bool original;  // IsOriginalName as the valid-publication stage left it
    Entry entry;
    std::vector<Answer> script;
    NavResult nav;     // NavResult on return
    bool checkEnded;   // CheckEnded on return
    bool superfluous;  // IsSuperfluous on return
};

class HomonymyRoads : public ::testing::TestWithParam<Road> {};

TEST_P(HomonymyRoads, FollowsTheRoad) {
    const Road& r = GetParam();
    Harness h(r.script, 2026);
    setKind(h.state, r.kind);
    h.state.IsOriginalName = r.original;
    h.state.NavResult = r.entry == Entry::ByBack ? NavResult::Back : NavResult::Forward;
    h.state.ArticleRef = "before";
    runHomonymyStage(h.context);
    EXPECT_EQ(h.host.failure(), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
    EXPECT_FALSE(h.host.ended()) << "the stage must return without ending the program";
    EXPECT_EQ(h.state.NavResult, r.nav) << describe(h);
    EXPECT_EQ(h.state.CheckEnded, r.checkEnded) << describe(h);
    EXPECT_EQ(h.state.IsSuperfluous, r.superfluous) << describe(h);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HomonymyRoads,
    ::testing::Values(
        // One road per kind of name.
        Road{"Family_NoHomonym",
             1,
             true,
             Entry::Forward,
             {{"frmSuperfl", "?ref=52|lblHyb?hidden|cmdNo"},
              {"frmHomoName", "?ref=53.1, 53.3|cmdHelp|cmdNo"},
              {"frmOrthVarNotes", "cmdCancel"}},
             NavResult::Forward,
             false,
             false},
        Road{"FamilySubdivision_OnlySuperfluity",
             2,
             true,
             Entry::Forward,
             {{"frmSuperfl", "?ref=52|cmdNo"}},
             NavResult::Forward,
             false,
             false},
        Road{"Genus_HomonymUnaware",
             3,
             true,
             Entry::Forward,
             {{"frmSuperfl", "cmdNo"},
              {"frmHomoName", "cmdYes"},
              {"frmUnaware", "?ref=53.1, 53.3|cmdYes"},
              {"frmIllegit", "txtArticle?=53.1, 53.3|cmdNewName"}},
             NavResult::Forward,
             true,
             false},
        Road{"GenusSubdivision_HomonymAware",
             4,
             false,
             Entry::Forward,
             {{"frmSuperfl", "cmdNo"},
              {"frmHomoSub",
               "?ref=53.4|lblText3?=in the same genus, or an orthographic variant of it?|"
               "lblInfo1?hidden|cmdYes"},
              {"frmUnaware", "?ref=53.4|cmdNo"},
              {"frmMisapplied", "?ref=50D.1|cmdNewName"}},
             NavResult::Forward,
             true,
             false},
        Road{"Species_SuperfluousOriginal",
             5,
             true,
             Entry::Forward,
             {{"frmSuperfl", "cmdYes"}, {"frmIllegit", "txtArticle?=52|cmdNewName"}},
             NavResult::Forward,
             true,
             false},
        Road{"Species_SuperfluousCombinationLegitimateBasionym",
             5,
             false,
             Entry::Forward,
             {{"frmSuperfl", "cmdYes"},
              {"frmSuperfBas", "?ref=52.3|cmdYes"},
              {"frmIncorrect", "txtArt?=52.3|lblSuperfl?shown|cmdNewName"}},
             NavResult::Forward,
             true,
             true},
        Road{"SpeciesSubdivision_NoHomonym",
             6,
             true,
             Entry::Forward,
             {{"frmSuperfl", "lblHyb?hidden|cmdNo"},
              {"frmHomoSub",
               "?ref=53.4|lblText3?=in the same species, or an orthographic variant of "
               "it?|lblInfo1?shown|cmdHelp|cmdNo"},
              {"frmOrthVarNotes", "cmdCancel"}},
             NavResult::Forward,
             false,
             false},
        Road{"HybridGenus_StartsAtTheHomonymQuestion",
             7,
             false,
             Entry::Forward,
             {{"frmHomoName", "?ref=53.1, 53.3|cmdNo"}},
             NavResult::Forward,
             false,
             false},
        Road{"HybridSpecies_BackOnUnawareAsksTheHomonymQuestionAnew",
             8,
             true,
             Entry::Forward,
             {{"frmSuperfl", "lblHyb?shown|cmdNo"},
              {"frmHomoName", "cmdYes"},
              {"frmUnaware", "cmdBack"},
              {"frmHomoName", "?ref=53.1, 53.3|cmdNo"}},
             NavResult::Forward,
             false,
             false},
        Road{"InfraspecificHybrid_SuperfluousIllegitimateBasionym",
             9,
             false,
             Entry::Forward,
             {{"frmSuperfl", "lblHyb?shown|cmdYes"},
              {"frmSuperfBas", "cmdNo"},
              {"frmIllegit", "txtArticle?=52.3|cmdNewName"}},
             NavResult::Forward,
             true,
             false},

        // Back and Again inside the stage.
        Road{"BackOnSuperflReturnsBack",
             5,
             true,
             Entry::Forward,
             {{"frmSuperfl", "cmdBack"}},
             NavResult::Back,
             false,
             false},
        Road{"FamilySubdivision_BackOnSuperflReturnsBack",
             2,
             true,
             Entry::Forward,
             {{"frmSuperfl", "cmdBack"}},
             NavResult::Back,
             false,
             false},
        Road{"HybridGenus_BackOnHomoNameReturnsBack",
             7,
             false,
             Entry::Forward,
             {{"frmHomoName", "cmdBack"}},
             NavResult::Back,
             false,
             false},
        Road{"VerdictBackOnSuperflAsksItAgain",
             5,
             true,
             Entry::Forward,
             {{"frmSuperfl", "cmdYes"},
              {"frmIllegit", "cmdBack"},
              {"frmSuperfl", "?ref=52|cmdNo"},
              {"frmHomoName", "cmdNo"}},
             NavResult::Forward,
             false,
             false},
        Road{"BackOnSuperfBasLeadsToSuperfl",
             5,
             false,
             Entry::Forward,
             {{"frmSuperfl", "cmdYes"},
              {"frmSuperfBas", "cmdBack"},
              {"frmSuperfl", "?ref=52|cmdNo"},
              {"frmHomoName", "cmdNo"}},
             NavResult::Forward,
             false,
             false},
        Road{"BackOnHomoNameLeadsToSuperfl",
             5,
             true,
             Entry::Forward,
             {{"frmSuperfl", "cmdNo"},
              {"frmHomoName", "cmdBack"},
              {"frmSuperfl", "?ref=52|cmdBack"}},
             NavResult::Back,
             false,
             false},
        Road{"BackOnHomoSubLeadsToSuperfl",
             9,
             true,
             Entry::Forward,
             {{"frmSuperfl", "cmdNo"},
              {"frmHomoSub", "cmdBack"},
              {"frmSuperfl", "cmdNo"},
              {"frmHomoSub", "cmdNo"}},
             NavResult::Forward,
             false,
             false},
        Road{"SuperfBasYesBackNo_IllegitimateWithFlagCleared",
             5,
             false,
             Entry::Forward,
             {{"frmSuperfl", "cmdYes"},
              {"frmSuperfBas", "cmdYes"},
              {"frmIncorrect", "lblSuperfl?shown|cmdBack"},
              {"frmSuperfBas", "?ref=52.3|cmdNo"},
              {"frmIllegit", "txtArticle?=52.3|cmdNewName"}},
             NavResult::Forward,
             true,
             false},
        Road{"AwareVerdictBackThenUnaware_ShowsTheHomonymReference",
             5,
             true,
             Entry::Forward,
             {{"frmSuperfl", "cmdNo"},
              {"frmHomoName", "cmdYes"},
              {"frmUnaware", "?ref=53.1, 53.3|cmdNo"},
              {"frmMisapplied", "?ref=50D.1|cmdBack"},
              {"frmUnaware", "?ref=53.1, 53.3|cmdYes"},
              {"frmIllegit", "txtArticle?=53.1, 53.3|cmdNewName"}},
             NavResult::Forward,
             true,
             false},
        Road{"SubdivisionAwareVerdictBackThenUnaware",
             6,
             true,
             Entry::Forward,
             {{"frmSuperfl", "cmdNo"},
              {"frmHomoSub", "cmdYes"},
              {"frmUnaware", "cmdNo"},
              {"frmMisapplied", "cmdBack"},
              {"frmUnaware", "?ref=53.4|cmdYes"},
              {"frmIllegit", "txtArticle?=53.4|cmdNewName"}},
             NavResult::Forward,
             true,
             false},
        Road{"HybridGenus_HomonymUnawareVerdictBackThenBack",
             7,
             false,
             Entry::Forward,
             {{"frmHomoName", "cmdYes"},
              {"frmUnaware", "cmdYes"},
              {"frmIllegit", "cmdBack"},
              {"frmUnaware", "cmdBack"},
              {"frmHomoName", "cmdBack"}},
             NavResult::Back,
             false,
             false},

        // Entry by Back from the final stage.
        Road{"ByBack_SpeciesStartsAtHomoName",
             5,
             true,
             Entry::ByBack,
             {{"frmHomoName", "?ref=53.1, 53.3|cmdNo"}},
             NavResult::Forward,
             false,
             false},
        Road{"ByBack_InfraspecificHybridStartsAtHomoSub",
             9,
             true,
             Entry::ByBack,
             {{"frmHomoSub", "?ref=53.4|cmdNo"}},
             NavResult::Forward,
             false,
             false},
        Road{"ByBack_FamilySubdivisionStartsAtSuperfl",
             2,
             true,
             Entry::ByBack,
             {{"frmSuperfl", "?ref=52|cmdNo"}},
             NavResult::Forward,
             false,
             false},
        Road{"ByBack_ThenBackTwiceLeavesTheStage",
             3,
             true,
             Entry::ByBack,
             {{"frmHomoName", "cmdBack"}, {"frmSuperfl", "cmdBack"}},
             NavResult::Back,
             false,
             false},
        Road{"ByBack_HybridGenusBackLeavesTheStage",
             7,
             false,
             Entry::ByBack,
             {{"frmHomoName", "cmdBack"}},
             NavResult::Back,
             false,
             false}),
    [](const auto& info) { return std::string(info.param.name); });

// A "yes" that an earlier name left in the slot of the homonym question not asked now must
// not bring up frmUnaware.
TEST(Homonymy, StaleYesInTheOtherSlotIsIgnored) {
    Harness h({// First name: a subdivision of a genus, found a later homonym.
               {"frmSuperfl", "cmdNo"},
               {"frmHomoSub", "cmdYes"},
               {"frmUnaware", "cmdYes"},
               {"frmIllegit", "cmdNewName"},
               // Second name: a species, not a homonym.
               {"frmSuperfl", "cmdNo"},
               {"frmHomoName", "cmdNo"}});
    setKind(h.state, 4);
    h.state.IsOriginalName = true;
    runHomonymyStage(h.context);
    EXPECT_TRUE(h.state.CheckEnded);
    EXPECT_EQ(h.context.screen(ScreenId::frmHomoSub).ScreenOutcome, "yes");

    h.state.CheckEnded = false;  // what the restart does
    setKind(h.state, 5);
    runHomonymyStage(h.context);
    EXPECT_EQ(h.host.failure(), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
    EXPECT_FALSE(h.state.CheckEnded);
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    EXPECT_EQ(h.context.screen(ScreenId::frmHomoSub).ScreenOutcome, "no");
    EXPECT_EQ(h.context.screen(ScreenId::frmHomoName).ScreenOutcome, "no");
}

TEST(Homonymy, StaleYesInHomoNameIsIgnoredForASubdivision) {
    Harness h({{"frmSuperfl", "cmdNo"}, {"frmHomoSub", "cmdNo"}});
    setKind(h.state, 6);
    h.state.IsOriginalName = true;
    h.context.screen(ScreenId::frmHomoName).ScreenOutcome = "yes";
    runHomonymyStage(h.context);
    EXPECT_EQ(h.host.failure(), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
    EXPECT_FALSE(h.state.CheckEnded);
    EXPECT_EQ(h.context.screen(ScreenId::frmHomoName).ScreenOutcome, "no");
}

// A family subdivision has no homonym question: whatever the slots hold, frmUnaware never
// comes, and the stage writes neither slot.
TEST(Homonymy, FamilySubdivisionNeverAsksUnaware) {
    Harness h({{"frmSuperfl", "cmdNo"}});
    setKind(h.state, 2);
    h.context.screen(ScreenId::frmHomoName).ScreenOutcome = "yes";
    h.context.screen(ScreenId::frmHomoSub).ScreenOutcome = "yes";
    runHomonymyStage(h.context);
    EXPECT_EQ(h.host.failure(), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
    EXPECT_FALSE(h.state.CheckEnded);
    EXPECT_EQ(h.context.screen(ScreenId::frmHomoName).ScreenOutcome, "yes");
    EXPECT_EQ(h.context.screen(ScreenId::frmHomoSub).ScreenOutcome, "yes");
}

// Exit on a verdict opened inside the stage ends the program: no further screen appears.
TEST(Homonymy, ExitOnAVerdictEndsAtOnce) {
    Harness h({{"frmSuperfl", "cmdNo"},
               {"frmHomoName", "cmdYes"},
               {"frmUnaware", "cmdNo"},
               {"frmMisapplied", "cmdExit"}});
    setKind(h.state, 5);
    h.state.IsOriginalName = true;
    runHomonymyStage(h.context);
    EXPECT_EQ(h.host.failure(), "") << describe(h);
    EXPECT_TRUE(h.host.exited());
    EXPECT_EQ(h.host.remaining(), 0u);
}

// The main loop's response to what the stage leaves, at the seams on both sides.
struct Seam {
    const char* name;
    int kind;
    std::vector<Answer> script;
    Step next;
    NavResult nav;
};

class HomonymySeams : public ::testing::TestWithParam<Seam> {};

TEST_P(HomonymySeams, MainLoopGoesOn) {
    const Seam& s = GetParam();
    Harness h(s.script, 2026);
    setKind(h.state, s.kind);
    h.state.IsOriginalName = true;
    EXPECT_EQ(runMainStep(h.context, Step::Homonymy), s.next) << describe(h);
    EXPECT_EQ(h.host.failure(), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
    EXPECT_EQ(h.state.NavResult, s.nav);
}

INSTANTIATE_TEST_SUITE_P(Steps, HomonymySeams,
                         ::testing::Values(Seam{"DoneGoesToTheFinalStage",
                                                5,
                                                {{"frmSuperfl", "cmdNo"}, {"frmHomoName", "cmdNo"}},
                                                Step::CombLegit,
                                                NavResult::Forward},
                                           Seam{"EndedRestarts",
                                                5,
                                                {{"frmSuperfl", "cmdYes"},
                                                 {"frmIllegit", "cmdNewName"}},
                                                Step::Restart,
                                                NavResult::Forward},
                                           Seam{"BackGoesToValidPublicationByBack",
                                                5,
                                                {{"frmSuperfl", "cmdBack"}},
                                                Step::ValidPublication,
                                                NavResult::Back},
                                           Seam{"HybridGenusBackGoesToAcceptance",
                                                7,
                                                {{"frmHomoName", "cmdBack"}},
                                                Step::Acceptance,
                                                NavResult::Back}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brelin::test
