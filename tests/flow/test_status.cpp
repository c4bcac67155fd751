/*
 * Plays scripted answers through the status stage of the check and tests which screens appear, in
 * what order, with which reference, and where the stage hands over. A test builds a Harness from a
 * road of screen and answer pairs, sets the kind and the year in its state, and lets leaveStatus
 * run main-loop steps until one falls outside the stage. The step reached is compared by name,
 * then expectFollowed asks the host whether the road was played out without a clash. The
 * table-driven suites enter at Step::Proscribed, whatever the kind. Single tests enter at the
 * relative order, or go through runFrom to see the screen that follows the stage.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

// This set decides how long leaveStatus keeps going. A status step left out of it would end the
// loop early, and the test would see that step's name in place of the hand-over it expects.
bool isStatusStep(Step step) {
    return step == Step::Proscribed || step == Step::Conserve || step == Step::ConserveUnlisted ||
           step == Step::RelativeOrder;
}

// Runs the main loop from a status step and stops where the status stage hands over (the
// year screen, the restart or the name-form stage), so that no other stage's screens show.
Step leaveStatus(Harness& h, Step from) {
    // The loop tests ended() before each step, so once the program has been left by Exit no
    // further step runs. The step returned is then merely the last one reported, which is why the
    // Exit test ignores it.
    Step step = from;
    while (!h.host.ended() && isStatusStep(step)) step = runMainStep(h.context, step);
    return step;
}

// Turns a step into text so that a failed comparison prints a word. The three hand-over steps and
// the four status steps have names of their own. Any other step gives "other", which matches no
// expectation here, so a wrong hand-over still fails, though without telling which step it was.
std::string stepName(Step step) {
    switch (step) {
        case Step::Year:
            return "Year";
        case Step::Restart:
            return "Restart";
        case Step::NameForm:
            return "NameForm";
        case Step::Proscribed:
            return "Proscribed";
        case Step::Conserve:
            return "Conserve";
        case Step::ConserveUnlisted:
            return "ConserveUnlisted";
        case Step::RelativeOrder:
            return "RelativeOrder";
        default:
            return "other";
    }
}

// The two checks catch opposite errors. failure() reports trouble met while the road was played,
// and remaining() catches a stage that stopped too soon: if the last screen were skipped nothing
// would clash, but its answer would be left over. They are EXPECT checks, so the caller's own
// checks still run afterwards.
void expectFollowed(const Harness& h) {
    EXPECT_EQ(h.host.failure(), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
}

// Which status screens a kind of name can meet.
struct KindCase {
    // Copied into RankKind. The table below uses 1 to 9, one row for each kind.
    int kind;
    // Not enough by itself: the screen is expected when YearCase::proscribedYear is true as well.
    bool proscribedKind;  // frmProscribed, in the proscribed years
    // Holds in every year of the table, as does relOrder. Kind 4 has both, and then frmConserve
    // comes before frmRelOrder.
    bool conserve;
    bool relOrder;
};

// GoogleTest finds this by the argument's type when it prints a parameter. Without it a failing
// case would be shown as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << "kind " << c.kind;
}

// The flag is written by hand beside each year and not worked out from it, so the expectation does
// not repeat the range comparison that is being tested.
struct YearCase {
    int year;
    bool proscribedYear;
};

// Prints the year alone, since the flag follows from the row.
void PrintTo(const YearCase& c, std::ostream* os) {
    *os << c.year;
}

// The parameter is one kind paired with one year. Nine kinds by nine years make 81 cases.
class StatusRoads : public ::testing::TestWithParam<std::tuple<KindCase, YearCase>> {};

// Builds the expected road from the flags in the order the stage must show the screens, with
// answers that pass on to the next one. Kind 6 in 1753 gives frmProscribed, then frmRelOrder. Kind
// 4 in 1980 gives frmConserve, then frmRelOrder. Kind 7 gives an empty road in any year and must
// go straight to the name-form stage.
TEST_P(StatusRoads, ScreensByKindAndYearEachWithItsReference) {
    const auto& [k, y] = GetParam();
    std::vector<Answer> road;
    // The part with the question mark checks the reference while the screen is up, and the last
    // part presses the button. No is the answer that lets the check go on; Yes leads to a verdict
    // and is tried in StatusVerdicts.
    if (k.proscribedKind && y.proscribedYear) road.push_back({"frmProscribed", "?ref=34.1|cmdNo"});
    if (k.conserve) road.push_back({"frmConserve", "?ref=14|Option3|cmdNext"});
    if (k.relOrder) road.push_back({"frmRelOrder", "?ref=5.1|cmdYes"});
    Harness h(road, 2026);
    h.state.RankKind = static_cast<std::int16_t>(k.kind);
    h.state.PubYear = static_cast<std::int16_t>(y.year);
    // A reference that no screen expects. If the stage showed a screen before storing that
    // screen's own article, the ?ref check on it would meet this text and fail.
    h.state.ArticleRef = "stale";
    EXPECT_EQ(stepName(leaveStatus(h, Step::Proscribed)), "NameForm");
    expectFollowed(h);
    // The number of screens shown must equal the number expected. For an empty road this states
    // outright that nothing was shown.
    EXPECT_EQ(h.host.shown().size(), road.size()) << describe(h);
}

// The years stand on both sides of each edge of the two proscribed ranges, 1753 to 1792 and 1883
// to 1893. The first and last year inside each range is paired with its neighbour outside, so a
// comparison that is off by one fails on 1752, 1753, 1792 or 1793, or on their counterparts in the
// later range. 1980 lies far from both.
INSTANTIATE_TEST_SUITE_P(
    KindsAndYears, StatusRoads,
    ::testing::Combine(
        ::testing::Values(KindCase{1, false, true, false}, KindCase{2, false, false, true},
                          KindCase{3, true, true, false}, KindCase{4, false, true, true},
                          KindCase{5, true, true, false}, KindCase{6, true, false, true},
                          KindCase{7, false, false, false}, KindCase{8, false, true, false},
                          KindCase{9, false, false, true}),
        ::testing::Values(YearCase{1752, false}, YearCase{1753, true}, YearCase{1792, true},
                          YearCase{1793, false}, YearCase{1882, false}, YearCase{1883, true},
                          YearCase{1893, true}, YearCase{1894, false}, YearCase{1980, false})),
    [](const auto& info) {
        // Gives names such as kind3_1792. GoogleTest needs them unique and made of letters, digits
        // and underscores, and kind with year is unique in the product.
        return "kind" + std::to_string(std::get<0>(info.param).kind) + "_" +
               std::to_string(std::get<1>(info.param).year);
    });

// A verdict opened on the road: its Back asks the same question again, and its New Name
// ends the check.
struct VerdictRoad {
    // Becomes the test's name, so it must be unique in the table and hold no spaces or
    // punctuation.
    const char* name;
    int kind;
    int year;
    // Empty where the question is the first screen of that kind and year. kNeither leads past
    // frmConserve to frmRelOrder, and kConserved leads to frmConserveUnlist.
    std::vector<Answer> before;  // the questions passed on the way
    const char* question;
    const char* answer;  // on the question, the first time
    const char* verdict;
    // Used on both showings of the verdict, so the second must show the same article as the first.
    const char* onVerdict;    // checks on the verdict
    // Has to lead to the same verdict as the first answer, since the road expects it again. It can
    // also check what the screen kept: "Option2?ticked" asks that the earlier choice is still
    // marked.
    const char* answerAgain;  // on the question shown again after the verdict's Back
};

class StatusVerdicts : public ::testing::TestWithParam<VerdictRoad> {};

// The road is the row's earlier questions followed by four entries: question, verdict with Back,
// question, verdict with New Name. ConservedGenusWithEarlierSynonym thus plays frmConserve,
// frmConserveUnlist, frmIncorrect, frmConserveUnlist, frmIncorrect, and must end in the restart.
TEST_P(StatusVerdicts, BackAsksAgainAndNewNameRestarts) {
    const VerdictRoad& c = GetParam();
    std::vector<Answer> road = c.before;
    road.push_back({c.question, c.answer});
    // Back must return to the question that opened the verdict, not to an earlier one. Were
    // frmConserve shown after the verdict on frmConserveUnlist, it would not match the next entry
    // of the road.
    road.push_back({c.verdict, std::string(c.onVerdict) + "|cmdBack"});
    road.push_back({c.question, c.answerAgain});
    road.push_back({c.verdict, std::string(c.onVerdict) + "|cmdNewName"});
    Harness h(road, 2026);
    h.state.RankKind = static_cast<std::int16_t>(c.kind);
    h.state.PubYear = static_cast<std::int16_t>(c.year);
    // Starts at the first status step even for kinds that have no frmProscribed.
    // RelOrderSubdivisionOfFamily, kind 2, has to pass over two steps without a screen before its
    // question comes up.
    EXPECT_EQ(stepName(leaveStatus(h, Step::Proscribed)), "Restart");
    expectFollowed(h);
    // The road pressed Back once, so this also shows that the earlier Back does not linger in the
    // state when the stage hands over.
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
}

// Option3 claims neither status, so the check goes on: to frmRelOrder for kind 4, to the name-form
// stage for kinds 1 and 3.
const Answer kNeither{"frmConserve", "Option3|cmdNext"};
// What follows depends on the kind. Kinds 3, 4, 5 and 8 are asked frmConserveUnlist next, while
// kind 1 gets the frmCorrect verdict at once, so the family row below does not use this as an
// earlier question.
const Answer kConserved{"frmConserve", "Option1|cmdNext"};

// Each question here has its own article: 34.1 on frmProscribed, 5.1 on frmRelOrder, 14 on
// frmConserve and frmConserveUnlist. The verdict must cite the article of the question that led to
// it. RejectedHybridSpecies is set in 1790, inside a proscribed range, yet begins at frmConserve
// because kind 8 is never asked frmProscribed.
INSTANTIATE_TEST_SUITE_P(Verdicts, StatusVerdicts,
                         ::testing::Values(VerdictRoad{"ProscribedSpecies1753",
                                                       5,
                                                       1753,
                                                       {},
                                                       "frmProscribed",
                                                       "?ref=34.1|cmdYes",
                                                       "frmInvalid",
                                                       "txtArt?=34.1",
                                                       "?ref=34.1|cmdYes"},
                                           VerdictRoad{"ProscribedInfraspecific1893",
                                                       6,
                                                       1893,
                                                       {},
                                                       "frmProscribed",
                                                       "cmdYes",
                                                       "frmInvalid",
                                                       "txtArt?=34.1",
                                                       "?ref=34.1|cmdYes"},
                                           VerdictRoad{"ProscribedGenus1883",
                                                       3,
                                                       1883,
                                                       {},
                                                       "frmProscribed",
                                                       "cmdYes",
                                                       "frmInvalid",
                                                       "txtArt?=34.1",
                                                       "cmdYes"},
                                           VerdictRoad{"RelOrderSubdivisionOfFamily",
                                                       2,
                                                       1900,
                                                       {},
                                                       "frmRelOrder",
                                                       "?ref=5.1|cmdNo",
                                                       "frmInvalid",
                                                       "txtArt?=5.1",
                                                       "?ref=5.1|cmdNo"},
                                           VerdictRoad{"RelOrderSubdivisionOfGenus",
                                                       4,
                                                       1900,
                                                       {kNeither},
                                                       "frmRelOrder",
                                                       "cmdNo",
                                                       "frmInvalid",
                                                       "txtArt?=5.1",
                                                       "?ref=5.1|cmdNo"},
                                           VerdictRoad{"RejectedSpecies",
                                                       5,
                                                       1900,
                                                       {},
                                                       "frmConserve",
                                                       "Option2|cmdNext",
                                                       "frmIncorrect",
                                                       "txtArt?=14|lblInfo?shown",
                                                       "Option2?ticked|?ref=14|cmdNext"},
                                           VerdictRoad{"RejectedHybridSpecies",
                                                       8,
                                                       1790,
                                                       {},
                                                       "frmConserve",
                                                       "Option2|cmdNext",
                                                       "frmIncorrect",
                                                       "txtArt?=14",
                                                       "Option2?ticked|Option3?unticked|cmdNext"},
                                           VerdictRoad{
                                               "ConservedFamily",
                                               1,
                                               1900,
                                               {},
                                               "frmConserve",
                                               "Option1|cmdNext",
                                               "frmCorrect",
                                               "?ref=14",
                                               "Option1?ticked|lblInfo1?shown|?ref=14|cmdNext"},
                                           VerdictRoad{"ConservedGenusWithEarlierSynonym",
                                                       3,
                                                       1900,
                                                       {kConserved},
                                                       "frmConserveUnlist",
                                                       "?ref=14|cmdYes",
                                                       "frmIncorrect",
                                                       "txtArt?=14",
                                                       "?ref=14|cmdYes"},
                                           VerdictRoad{"ConservedGenusWithoutEarlierSynonym",
                                                       3,
                                                       1900,
                                                       {kConserved},
                                                       "frmConserveUnlist",
                                                       "cmdNo",
                                                       "frmCorrect",
                                                       "?ref=14",
                                                       "cmdNo"},
                                           VerdictRoad{"ConservedSubdivisionOfGenus",
                                                       4,
                                                       1900,
                                                       {kConserved},
                                                       "frmConserveUnlist",
                                                       "cmdNo",
                                                       "frmCorrect",
                                                       "?ref=14",
                                                       "cmdNo"},
                                           VerdictRoad{"ConservedSpeciesWithEarlierSynonym",
                                                       5,
                                                       1900,
                                                       {kConserved},
                                                       "frmConserveUnlist",
                                                       "cmdYes",
                                                       "frmIncorrect",
                                                       "txtArt?=14",
                                                       "cmdYes"},
                                           VerdictRoad{"ConservedHybridSpecies",
                                                       8,
                                                       1900,
                                                       {kConserved},
                                                       "frmConserveUnlist",
                                                       "cmdNo",
                                                       "frmCorrect",
                                                       "?ref=14",
                                                       "cmdNo"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Roads through the status stage that end where it hands over: the year screen after Back,
// the restart after a verdict's New Name, or the name-form stage.
struct RunCase {
    // Serves as the test's name, under the same limits as in VerdictRoad.
    const char* name;
    int kind;
    int year;
    std::vector<Answer> road;
    // Compared with what stepName returns, so it must be spelled as there; a step that stepName
    // does not list could be expected only as "other".
    const char* leavesTo;  // the step the stage hands over to
    // Back must go with the year screen and Forward with the other two ends.
    NavResult nav;
    // Null, the default, means that the row does not check the slot.
    const char* conserveWord = nullptr;  // frmConserve's slot afterwards, where it matters
};

class StatusRuns : public ::testing::TestWithParam<RunCase> {};

// The road is taken whole from the row, unlike in StatusVerdicts, so a row can change an answer
// after Back or go back over several screens.
TEST_P(StatusRuns, LeaveWhereTheyShould) {
    const RunCase& c = GetParam();
    Harness h(c.road, 2026);
    h.state.RankKind = static_cast<std::int16_t>(c.kind);
    h.state.PubYear = static_cast<std::int16_t>(c.year);
    EXPECT_EQ(stepName(leaveStatus(h, Step::Proscribed)), c.leavesTo);
    expectFollowed(h);
    EXPECT_EQ(h.state.NavResult, c.nav);
    // The test for null comes first because a null pointer must not be compared as text.
    if (c.conserveWord) {
        EXPECT_EQ(h.context.screen(ScreenId::frmConserve).ScreenOutcome, c.conserveWord);
    }
}

// In ConservedFamilyThenNeitherAfterTheVerdictsBackGoesOn the slot first takes the word for
// Option1, and the second answer must replace it, leaving "neither". In the Back row that checks
// the slot no second answer is given, so "conserve" stays. A "*" as the screen's name leaves open
// which verdict comes up, so those two rows pin just the end of the road.
INSTANTIATE_TEST_SUITE_P(
    Runs, StatusRuns,
    ::testing::Values(
        // Back on any status screen but frmConserveUnlist leads to the year screen.
        RunCase{
            "BackOnProscribed", 5, 1753, {{"frmProscribed", "cmdBack"}}, "Year", NavResult::Back},
        RunCase{
            "BackOnConserveFamily", 1, 1900, {{"frmConserve", "cmdBack"}}, "Year", NavResult::Back},
        RunCase{"BackOnConserveAfterProscribed",
                3,
                1792,
                {{"frmProscribed", "cmdNo"}, {"frmConserve", "cmdBack"}},
                "Year",
                NavResult::Back},
        RunCase{"BackOnRelOrderNotConserve",
                4,
                1900,
                {kNeither, {"frmRelOrder", "cmdBack"}},
                "Year",
                NavResult::Back},
        RunCase{"BackOnRelOrderAfterProscribed",
                6,
                1883,
                {{"frmProscribed", "cmdNo"}, {"frmRelOrder", "cmdBack"}},
                "Year",
                NavResult::Back},
        RunCase{"BackOnConserveAfterConserveUnlist",
                8,
                1900,
                {kConserved, {"frmConserveUnlist", "cmdBack"}, {"frmConserve", "cmdBack"}},
                "Year",
                NavResult::Back},
        // Back on the verdict shows frmConserveUnlist; Back there shows frmConserve. Back
        // stores no word: the slot still holds the last answer.
        RunCase{"ConserveUnlistBackAfterItsVerdictsBack",
                5,
                1900,
                {kConserved,
                 {"frmConserveUnlist", "cmdYes"},
                 {"frmIncorrect", "cmdBack"},
                 {"frmConserveUnlist", "cmdBack"},
                 {"frmConserve", "cmdBack"}},
                "Year",
                NavResult::Back,
                "conserve"},
        // An answer changed after the verdict's Back opens the other verdict, which ends the
        // check.
        RunCase{"ConservedHybridSpeciesAnsweredOtherwiseAfterBack",
                8,
                1900,
                {kConserved,
                 {"frmConserveUnlist", "cmdNo"},
                 {"frmCorrect", "cmdBack"},
                 {"frmConserveUnlist", "cmdYes"},
                 {"frmIncorrect", "txtArt?=14|cmdNewName"}},
                "Restart",
                NavResult::Forward},
        // A family never meets frmProscribed, even in a proscribed year.
        RunCase{"ConservedFamilyThenNeitherAfterTheVerdictsBackGoesOn",
                1,
                1790,
                {{"frmConserve", "lblInfo1?shown|Option1|cmdNext"},
                 {"frmCorrect", "cmdBack"},
                 {"frmConserve", "Option1?ticked|Option3|cmdNext"}},
                "NameForm",
                NavResult::Forward,
                "neither"},
        RunCase{"RejectedThenNeitherGoesOnToTheRelativeOrder",
                4,
                1900,
                {{"frmConserve", "Option2|cmdNext"},
                 {"frmIncorrect", "cmdBack"},
                 {"frmConserve", "Option2?ticked|Option3|cmdNext"},
                 {"frmRelOrder", "?ref=5.1|cmdYes"}},
                "NameForm",
                NavResult::Forward},
        // Whichever verdict a conserved subdivision of a genus gets, it never reaches the
        // relative order.
        RunCase{"ConservedSubdivisionOfGenusWithEarlierSynonym",
                4,
                1900,
                {kConserved, {"frmConserveUnlist", "cmdYes"}, {"*", "cmdNewName"}},
                "Restart",
                NavResult::Forward},
        RunCase{"ConservedSubdivisionOfGenusWithoutEarlierSynonym",
                4,
                1900,
                {kConserved, {"frmConserveUnlist", "cmdNo"}, {"*", "cmdNewName"}},
                "Restart",
                NavResult::Forward},
        RunCase{"BackOnConserveUnlistShowsConserveWithItsChoice",
                3,
                1900,
                {kConserved,
                 {"frmConserveUnlist", "cmdBack"},
                 {"frmConserve", "?ref=14|Option1?ticked|Option3|cmdNext"}},
                "NameForm",
                NavResult::Forward}),
    [](const auto& info) { return std::string(info.param.name); });

// Coming back from the name-form stage enters at the last status screen, not at the first. Back
// from there goes to the year screen although kind 4 also has frmConserve, so a user going
// backwards does not see that question again.
TEST(StatusStage, EnteredAtTheRelativeOrderByBackFromTheNameForm) {
    Harness h({{"frmRelOrder", "?ref=5.1|cmdBack"}});
    h.state.RankKind = 4;
    h.state.PubYear = 1900;
    h.state.ArticleRef = "21.3";  // left by the name-form screen
    // Planted to show that the way in is not mistaken for an answer. If it were, the stage would
    // return Year without showing the screen, which is the expected step, and the unused answer
    // found by expectFollowed would be the sole sign of it.
    h.state.NavResult = NavResult::Back;
    EXPECT_EQ(stepName(leaveStatus(h, Step::RelativeOrder)), "Year");
    expectFollowed(h);
}

// The counterpart going forward: the stage is entered with Back in the state and a foreign
// reference, and Yes must turn the first into Forward and let the screen show 5.1 in place of the
// second.
TEST(StatusStage, EnteredAtTheRelativeOrderAndAnsweredYes) {
    Harness h({{"frmRelOrder", "?ref=5.1|cmdYes"}});
    h.state.RankKind = 9;
    h.state.ArticleRef = "H3.2";
    h.state.NavResult = NavResult::Back;
    EXPECT_EQ(stepName(leaveStatus(h, Step::RelativeOrder)), "NameForm");
    expectFollowed(h);
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
}

// The list holds the kinds whose relOrder is false in the table above. One runMainStep call is
// used in place of leaveStatus, so the test shows that this very step moves on to the name form by
// itself.
TEST(StatusStage, RelativeOrderStepPassesOnForKindsWithoutIt) {
    for (int kind : {1, 3, 5, 7, 8}) {
        // A new harness for each kind, with no road, so screens shown for one kind cannot be
        // counted for the next.
        Harness h;
        h.state.RankKind = static_cast<std::int16_t>(kind);
        EXPECT_EQ(stepName(runMainStep(h.context, Step::RelativeOrder)), "NameForm") << kind;
        EXPECT_TRUE(h.host.shown().empty()) << kind;
    }
}

// The same stage through the main loop, to the screen it hands over to.
TEST(StatusStage, MainLoopRestartsAtTheRankScreenAfterNewName) {
    // The last entry, "stop", ends the run at the screen reached. Having frmRank there is what
    // proves that New Name led back to the start.
    Harness h(
        {{"frmConserve", "Option1|cmdNext"}, {"frmCorrect", "cmdNewName"}, {"frmRank", "stop"}});
    h.state.RankKind = 1;
    h.state.PubYear = 1980;
    // Set beforehand so that the false found at the end must come from the restart and not from
    // the harness's starting state.
    h.state.CheckEnded = true;
    EXPECT_EQ(h.runFrom(Step::Proscribed), "") << describe(h);
    EXPECT_FALSE(h.state.CheckEnded);
}

// Kind 4 passes frmConserve before it reaches frmRelOrder, yet the next screen after Back must be
// frmPubTime. The single-step tests see Step::Year here; this one sees the screen that step brings
// up.
TEST(StatusStage, MainLoopShowsTheYearScreenAfterBack) {
    Harness h({kNeither, {"frmRelOrder", "cmdBack"}, {"frmPubTime", "stop"}});
    h.state.RankKind = 4;
    h.state.PubYear = 1980;
    EXPECT_EQ(h.runFrom(Step::Proscribed), "") << describe(h);
}

// Kind 6 in 1790 is asked frmProscribed, and would meet frmRelOrder had the answer been No. After
// Exit neither that screen nor a new check may appear.
TEST(StatusStage, ExitOnAVerdictEndsTheProgramWithNoFurtherScreen) {
    Harness h({{"frmProscribed", "cmdYes"}, {"frmInvalid", "cmdExit"}});
    h.state.RankKind = 6;
    h.state.PubYear = 1790;
    // The result is dropped on purpose: the loop stops because the host has ended, so the step it
    // holds says nothing about a hand-over.
    leaveStatus(h, Step::Proscribed);
    expectFollowed(h);
    EXPECT_TRUE(h.host.exited());
    // frmProscribed and frmInvalid, and nothing after them.
    EXPECT_EQ(h.host.shown().size(), 2u);
}

}  // namespace
}  // namespace brelin::test
