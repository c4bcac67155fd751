/*
 * Plays scripted roads through the stage that asks about a valid partner, the inclusion of the
 * type and the repetition of the name, and checks the verdicts it reaches. One call to
 * runTypeRepetitionStage covers the whole stage, with its own moves back and forth between
 * screens, so the tests read the outcome from the state afterwards. CheckEnded tells that a
 * verdict ended the check; otherwise NavResult tells whether the stage was left forwards or
 * backwards. Where the reference matters it is checked on the screens as they come up, or in
 * ArticleRef at the end. The last test runs the stage as a main-loop step to see how these
 * outcomes become the next step.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

// Runs the stage once, as the main loop calls it, on a fresh check of the name.
void runStage(Harness& h) {
    // Cleared first so that a true value afterwards was set by this run. NavResult is left alone,
    // which lets a test plant Back before the call, as EntryByBackStartsAtTheFirstScreen does.
    h.state.CheckEnded = false;
    runTypeRepetitionStage(h.context);
}

// A verdict that never came up would leave its answers in remaining(), even though no screen
// clashed with the road. As these are EXPECT checks, the checks on the state that follow are still
// made and reported.
void expectFollowed(const Harness& h) {
    EXPECT_EQ(h.host.failure(), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
}

// Returns a plain character pointer, so it has to be joined to something that is already a
// std::string; two pointers cannot be added.
const char* yesNo(bool yes) {
    return yes ? "cmdYes" : "cmdNo";
}

// The decision after frmRepeat, row by row, on the two answers.
struct DecisionCase {
    // 4, 6 or 9, the kinds that are asked both frmIncludeType and frmRepeat. Kind 2 has its own
    // pair of screens and its own table below.
    int kind;
    bool epithetFailed;  // InfraEpithetFailed from the name-form stage
    bool included;
    bool repeated;
    // The name also picks the shape of the road. frmRepeatIllegit is a question, so the test
    // answers it and expects the check to go on; any other name is taken as a verdict that ends
    // it.
    const char* verdict;  // or frmRepeatIllegit for the question on an illegitimate parent
    // Must show on the screen reached and still be in ArticleRef when the stage returns.
    const char* ref;
};

// Prints, for example, "kind 6, epithet failed, included, not repeated", so a failing row can be
// found in the table by eye.
void PrintTo(const DecisionCase& c, std::ostream* os) {
    *os << "kind " << c.kind << (c.epithetFailed ? ", epithet failed" : "")
        << (c.included ? ", included" : ", not included")
        << (c.repeated ? ", repeated" : ", not repeated");
}

// The autonym screen carries its reference in the middle of a note, while the other verdicts show
// it alone in txtArt. For 22.1 the note must read "See articles 11.6, 22.1, 32.6".
std::string verdictCheck(const DecisionCase& c) {
    // Wrapped in a std::string so that the text is compared and not the two addresses.
    if (std::string(c.verdict) == "frmAutonym")
        return std::string("lblNote4?=See articles 11.6, ") + c.ref + ", 32.6";
    return std::string("txtArt?=") + c.ref;
}

// The questions as a subdivision of a genus, of a species and an infraspecific hybrid see
// them.
std::string queryOf(const char* screen, int kind) {
    // Kind 4 gives "genus", kinds 6 and 9 give "species". Any other kind gives "?", which would
    // make the wording check fail if a row of that kind were added without a parent here.
    const std::string parent = kind == 4 ? "genus" : kind == 6 || kind == 9 ? "species" : "?";
    if (std::string(screen) == "frmIncludeType")
        return "lblQuery?=Does it include the type of its adopted " + parent + "?";
    // Reached for any screen but frmIncludeType, so a new caller with a third screen would get the
    // wording of the repetition question.
    return "lblQuery?=Does it repeat the name of its adopted " + parent + " unaltered?";
}

class Decision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(Decision, RowAfterTheRepetitionQuestion) {
    const DecisionCase& c = GetParam();
    // Used twice: to choose the road, and as the value expected in CheckEnded.
    const bool verdict = std::string(c.verdict) != "frmRepeatIllegit";
    std::vector<Answer> road = {
        {"frmValidPartner", "?ref=35.1|cmdYes"},
        {"frmIncludeType", queryOf("frmIncludeType", c.kind) + "|" + yesNo(c.included)},
        {"frmRepeat", queryOf("frmRepeat", c.kind) + "|" + yesNo(c.repeated)}};
    if (verdict) {
        // Back on the verdict asks the repetition again; frmIncludeType's slot still holds
        // the answer given before, so the same verdict follows.
        road.push_back({c.verdict, verdictCheck(c) + "|cmdBack"});
        road.push_back({"frmRepeat", queryOf("frmRepeat", c.kind) + "|" + yesNo(c.repeated)});
        road.push_back({c.verdict, verdictCheck(c) + "|cmdNewName"});
    } else {
        // No means that the parent is not illegitimate, so the stage is passed with no verdict.
        // The Yes answer is covered by illegitimateParentYes.
        road.push_back({"frmRepeatIllegit", std::string("?ref=") + c.ref + "|cmdNo"});
    }
    Harness h(road, 2026);
    setKind(h.state, c.kind);
    h.state.InfraEpithetFailed = c.epithetFailed;
    runStage(h);
    expectFollowed(h);
    EXPECT_EQ(h.state.CheckEnded, verdict);
    // Forward in both outcomes. In the verdict rows Back was pressed on the way, and it must not
    // be what the main loop finds.
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    // The reference stays behind after the stage is passed too, not just after a verdict.
    EXPECT_EQ(h.state.ArticleRef, c.ref);
}

// Short forms that keep the rows below in columns. The order is epithetFailed, included, repeated.
constexpr bool Y = true, N = false;

// All eight combinations of the three flags for each of the three kinds, 24 rows. For kinds 6 and
// 9 a failed epithet turns three of the four answer pairs into frmInvalid with 24.3; the pair Yes
// and Yes stays an autonym, since that result comes before the epithet. Kind 4 gives the same four
// results with and without the failure.
INSTANTIATE_TEST_SUITE_P(Rows, Decision,
                         ::testing::Values(
                             // Subdivision of a genus: a failed epithet never concerns it.
                             DecisionCase{4, N, Y, Y, "frmAutonym", "22.1"},
                             DecisionCase{4, N, Y, N, "frmInvalid", "22.2"},
                             DecisionCase{4, N, N, Y, "frmInvalid", "22.4"},
                             DecisionCase{4, N, N, N, "frmRepeatIllegit", "22.5"},
                             DecisionCase{4, Y, Y, Y, "frmAutonym", "22.1"},
                             DecisionCase{4, Y, Y, N, "frmInvalid", "22.2"},
                             DecisionCase{4, Y, N, Y, "frmInvalid", "22.4"},
                             DecisionCase{4, Y, N, N, "frmRepeatIllegit", "22.5"},
                             // Subdivision of a species.
                             DecisionCase{6, N, Y, Y, "frmAutonym", "26.1"},
                             DecisionCase{6, N, Y, N, "frmInvalid", "26.2"},
                             DecisionCase{6, N, N, Y, "frmInvalid", "27.1"},
                             DecisionCase{6, N, N, N, "frmRepeatIllegit", "27.2"},
                             DecisionCase{6, Y, Y, Y, "frmAutonym", "26.1"},
                             DecisionCase{6, Y, Y, N, "frmInvalid", "24.3"},
                             DecisionCase{6, Y, N, Y, "frmInvalid", "24.3"},
                             DecisionCase{6, Y, N, N, "frmInvalid", "24.3"},
                             // Infraspecific hybrid.
                             DecisionCase{9, N, Y, Y, "frmAutonym", "26.1"},
                             DecisionCase{9, N, Y, N, "frmInvalid", "26.2"},
                             DecisionCase{9, N, N, Y, "frmInvalid", "27.1"},
                             DecisionCase{9, N, N, N, "frmRepeatIllegit", "27.2"},
                             DecisionCase{9, Y, Y, Y, "frmAutonym", "26.1"},
                             DecisionCase{9, Y, Y, N, "frmInvalid", "24.3"},
                             DecisionCase{9, Y, N, Y, "frmInvalid", "24.3"},
                             DecisionCase{9, Y, N, N, "frmInvalid", "24.3"}),
                         [](const auto& info) {
                             const DecisionCase& c = info.param;
                             // Gives names such as kind6_failed_yes_no. The failed part is needed:
                             // without it, rows that differ in the epithet alone would share a
                             // name, which GoogleTest does not accept.
                             return "kind" + std::to_string(c.kind) +
                                    (c.epithetFailed ? "_failed_" : "_") +
                                    (c.included ? "yes" : "no") + "_" + (c.repeated ? "yes" : "no");
                         });

// Whole roads through the stage, with how the stage leaves the check.
struct RoadCase {
    const char* name;
    int kind;
    bool epithetFailed;  // InfraEpithetFailed from the name-form stage
    // Carries the checks on references as well, since the test itself does not look at ArticleRef.
    std::vector<Answer> road;
    // True where the road ends with New Name on a verdict, false where the stage is passed or left
    // by Back.
    bool checkEnded;
    // Rows that leave the stage by Back have to say so; the others can omit it.
    NavResult nav = NavResult::Forward;
};

class TypeRepetitionRoads : public ::testing::TestWithParam<RoadCase> {};

// Unlike Decision, this takes its road ready-made, so a row can change an answer halfway and show
// that the result follows the latest pair and not the first.
TEST_P(TypeRepetitionRoads, EndAsTheyShould) {
    const RoadCase& c = GetParam();
    Harness h(c.road, 2026);
    setKind(h.state, c.kind);
    h.state.InfraEpithetFailed = c.epithetFailed;
    runStage(h);
    expectFollowed(h);
    EXPECT_EQ(h.state.CheckEnded, c.checkEnded);
    EXPECT_EQ(h.state.NavResult, c.nav);
}

// The opening answer for kinds 4, 6 and 9. Kind 2 is never asked about a partner, so its roads
// start at frmIncludeTypeFam.
const Answer kPartner{"frmValidPartner", "cmdYes"};

// An illegitimate parent answered Yes: Invalid with the reference of the kind's rank, and
// its Back asks the question again.
RoadCase illegitimateParentYes(const char* name, int kind, const std::string& ref) {
    // Two No answers are what bring up frmRepeatIllegit. The epithet must not have failed: for
    // kinds 6 and 9 a failed one would turn the same two answers into Invalid with 24.3, and the
    // question would not be reached. NavResult is left at its default, Forward.
    return {name,
            kind,
            false,
            {kPartner,
             {"frmIncludeType", "cmdNo"},
             {"frmRepeat", "cmdNo"},
             {"frmRepeatIllegit", "?ref=" + ref + "|cmdYes"},
             {"frmInvalid", "txtArt?=" + ref + "|cmdBack"},
             {"frmRepeatIllegit", "?ref=" + ref + "|cmdYes"},
             {"frmInvalid", "txtArt?=" + ref + "|cmdNewName"}},
            true};
}

// No valid partner: Invalid with 35.1, and its Back asks the question again.
RoadCase noPartner(const char* name, int kind) {
    // The first showing of the question has no check on its reference and the second has one, so
    // the row asks that 35.1 is there again after the verdict's Back. Kind 3 cannot be used here,
    // as its No opens no verdict.
    return {name,
            kind,
            false,
            {{"frmValidPartner", "cmdNo"},
             {"frmInvalid", "txtArt?=35.1|cmdBack"},
             {"frmValidPartner", "?ref=35.1|cmdNo"},
             {"frmInvalid", "txtArt?=35.1|cmdNewName"}},
            true};
}

// Several rows follow the reference through Back. In the one that returns from the
// illegitimate-parent question, 27.2 is still shown on frmRepeat and then on frmIncludeType, so
// neither stores a reference of its own. The answers Yes and Yes must nevertheless bring an
// autonym citing 26.1. FamilySubdivisionBacks shows the same for frmIncludeTypeFam, which displays
// 18.1 on entry in the suite below but 19.4 here, once frmRepeatFam has been seen.
INSTANTIATE_TEST_SUITE_P(
    Roads, TypeRepetitionRoads,
    ::testing::Values(
        RoadCase{"AutonymBackShowsRepeatAgainAndItsAnswerCanChange",
                 4,
                 false,
                 {kPartner,
                  {"frmIncludeType", "cmdYes"},
                  {"frmRepeat", "cmdYes"},
                  {"frmAutonym",
                   "lblNote?=It is automatically established when a subdivision excluding the "
                   "type of the genus is published.|lblNote4?=See articles 11.6, 22.1, "
                   "32.6|cmdBack"},
                  {"frmRepeat", "cmdNo"},
                  {"frmInvalid", "txtArt?=22.2|cmdNewName"}},
                 true},
        // The autonym cites the article of its rank whatever reference the road left behind.
        RoadCase{"AutonymReferenceAfterComingBackFromAnInvalidVerdict",
                 4,
                 false,
                 {kPartner,
                  {"frmIncludeType", "cmdYes"},
                  {"frmRepeat", "cmdNo"},
                  {"frmInvalid", "txtArt?=22.2|cmdBack"},
                  {"frmRepeat", "cmdYes"},
                  {"frmAutonym", "lblNote4?=See articles 11.6, 22.1, 32.6|cmdNewName"}},
                 true},
        RoadCase{"AutonymReferenceAfterComingBackFromAFailedEpithet",
                 6,
                 true,
                 {kPartner,
                  {"frmIncludeType", "cmdYes"},
                  {"frmRepeat", "cmdNo"},
                  {"frmInvalid", "txtArt?=24.3|cmdBack"},
                  {"frmRepeat", "cmdYes"},
                  {"frmAutonym", "lblNote4?=See articles 11.6, 26.1, 32.6|cmdNewName"}},
                 true},
        RoadCase{"AutonymReferenceAfterComingBackFromTheIllegitimateParentQuestion",
                 9,
                 false,
                 {kPartner,
                  {"frmIncludeType", "cmdNo"},
                  {"frmRepeat", "cmdNo"},
                  {"frmRepeatIllegit", "?ref=27.2|cmdBack"},
                  {"frmRepeat", "?ref=27.2|cmdBack"},
                  {"frmIncludeType", "?ref=27.2|cmdYes"},
                  {"frmRepeat", "cmdYes"},
                  {"frmAutonym",
                   "lblNote?=It is automatically established when a subdivision excluding the "
                   "type of the species is published.|lblNote4?=See articles 11.6, 26.1, "
                   "32.6|cmdNewName"}},
                 true},
        RoadCase{"AutonymReferenceAfterTheIllegitimateParentVerdict",
                 6,
                 false,
                 {kPartner,
                  {"frmIncludeType", "cmdNo"},
                  {"frmRepeat", "cmdNo"},
                  {"frmRepeatIllegit", "cmdYes"},
                  {"frmInvalid", "txtArt?=27.2|cmdBack"},
                  {"frmRepeatIllegit", "?ref=27.2|cmdBack"},
                  {"frmRepeat", "cmdBack"},
                  {"frmIncludeType", "cmdYes"},
                  {"frmRepeat", "cmdYes"},
                  {"frmAutonym", "lblNote4?=See articles 11.6, 26.1, 32.6|cmdBack"},
                  {"frmRepeat", "cmdYes"},
                  {"frmAutonym", "lblNote4?=See articles 11.6, 26.1, 32.6|cmdNewName"}},
                 true},
        illegitimateParentYes("IllegitimateParentYesSubdivisionOfGenus", 4, "22.5"),
        illegitimateParentYes("IllegitimateParentYesSubdivisionOfSpecies", 6, "27.2"),
        illegitimateParentYes("IllegitimateParentYesInfraspecificHybrid", 9, "27.2"),
        RoadCase{"IllegitimateParentNoAfterTheVerdictsBackPasses",
                 4,
                 false,
                 {kPartner,
                  {"frmIncludeType", "cmdNo"},
                  {"frmRepeat", "cmdNo"},
                  {"frmRepeatIllegit", "cmdYes"},
                  {"frmInvalid", "cmdBack"},
                  {"frmRepeatIllegit", "?ref=22.5|cmdNo"}},
                 false},
        // Back on frmRepeatIllegit and a new answer pair leaves the illegitimate-parent
        // question out, as it is tested again.
        RoadCase{"IllegitimateParentQuestionIsTestedAgainAtEveryRepeat",
                 6,
                 false,
                 {kPartner,
                  {"frmIncludeType", "cmdNo"},
                  {"frmRepeat", "cmdNo"},
                  {"frmRepeatIllegit", "cmdBack"},
                  {"frmRepeat", "cmdYes"},
                  {"frmInvalid", "txtArt?=27.1|cmdNewName"}},
                 true},
        RoadCase{"FamilySubdivisionAnsweredAlikeAfterTheIncorrectVerdictsBackGoesOn",
                 2,
                 false,
                 {{"frmIncludeTypeFam", "cmdNo"},
                  {"frmRepeatFam", "cmdYes"},
                  {"frmIncorrect", "cmdBack"},
                  {"frmRepeatFam", "cmdNo"}},
                 false},
        RoadCase{"FamilySubdivisionBacks",
                 2,
                 false,
                 {{"frmIncludeTypeFam", "cmdYes"},
                  {"frmRepeatFam", "cmdBack"},
                  {"frmIncludeTypeFam", "?ref=19.4|cmdNo"},
                  {"frmRepeatFam", "cmdBack"},
                  {"frmIncludeTypeFam", "cmdBack"}},
                 false,
                 NavResult::Back},
        noPartner("NoPartnerSubdivisionOfGenus", 4), noPartner("NoPartnerSpecies", 5),
        noPartner("NoPartnerSubdivisionOfSpecies", 6), noPartner("NoPartnerHybridSpecies", 8),
        noPartner("NoPartnerInfraspecificHybrid", 9)),
    [](const auto& info) { return std::string(info.param.name); });

// Subdivision of a family: frmIncludeTypeFam and frmRepeatFam, and no partner question.
struct FamilyCase {
    // The answer to frmIncludeTypeFam; the next field is the answer to frmRepeatFam.
    bool included;
    bool repeated;
    // True in the rows where the two answers differ. It is written out, not computed, so the table
    // states the rule independently of the code.
    bool incorrect;
};

void PrintTo(const FamilyCase& c, std::ostream* os) {
    *os << (c.included ? "included" : "not included")
        << (c.repeated ? ", repeated" : ", not repeated");
}

class FamilyDecision : public ::testing::TestWithParam<FamilyCase> {};

// Equal answers pass and differing ones give frmIncorrect. For Yes and No the road is
// frmIncludeTypeFam, frmRepeatFam, frmIncorrect with Back, frmRepeatFam, frmIncorrect with New
// Name. The verdict's Back returns to the second question only, so the first answer is kept and
// the same No leads to the same verdict.
TEST_P(FamilyDecision, DifferingAnswersAreIncorrectWith19_4) {
    const FamilyCase& c = GetParam();
    std::vector<Answer> road = {
        {"frmIncludeTypeFam", std::string("?ref=18.1|") + yesNo(c.included)},
        {"frmRepeatFam", std::string("?ref=19.4|") + yesNo(c.repeated)}};
    if (c.incorrect) {
        // The extra check on lblInfo is made on the first showing alone; the second checks just
        // the article.
        road.push_back({"frmIncorrect", "txtArt?=19.4|lblInfo?shown|cmdBack"});
        road.push_back({"frmRepeatFam", std::string("?ref=19.4|") + yesNo(c.repeated)});
        road.push_back({"frmIncorrect", "txtArt?=19.4|cmdNewName"});
    }
    Harness h(road, 2026);
    setKind(h.state, 2);
    h.state.ArticleRef = "18.1";  // from the name-form stage; frmIncludeTypeFam keeps it
    runStage(h);
    expectFollowed(h);
    EXPECT_EQ(h.state.CheckEnded, c.incorrect);
    // Holds for the pairs that pass and for those that end the check, as CheckEnded is what
    // separates the two.
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    // Expected for equal answers too: the reference is set when frmRepeatFam is shown, and not by
    // the verdict.
    EXPECT_EQ(h.state.ArticleRef, "19.4");
}

// Two yes-or-no answers give four pairs, and all four are here.
INSTANTIATE_TEST_SUITE_P(Pairs, FamilyDecision,
                         ::testing::Values(FamilyCase{Y, Y, false}, FamilyCase{N, N, false},
                                           FamilyCase{Y, N, true}, FamilyCase{N, Y, true}),
                         [](const auto& info) {
                             return std::string(info.param.included ? "yes" : "no") + "_" +
                                    (info.param.repeated ? "yes" : "no");
                         });

// For a genus the answer makes no difference. No does not open frmInvalid as it does for kinds 4,
// 5, 6, 8 and 9, so one screen is the whole road for either button.
TEST(TypeRepetition, GenusPartnerQuestionNeverOpensAVerdict) {
    for (const char* answer : {"cmdYes", "cmdNo"}) {
        Harness h(
            {{"frmValidPartner",
              std::string("?ref=35.1|lblQuery?=Is it combined with a valid species?|") + answer}});
        setKind(h.state, 3);
        runStage(h);
        expectFollowed(h);
        EXPECT_FALSE(h.state.CheckEnded) << answer;
        // Both answers must leave "pass" in the slot, so code that reads it later cannot tell a No
        // from a Yes for this kind.
        EXPECT_EQ(h.context.screen(ScreenId::frmValidPartner).ScreenOutcome, "pass");
    }
}

// Yes ends the stage at once for kinds 5 and 8. Their No leads to Invalid and is covered by the
// noPartner rows. The wording asks for a genus here, where kind 3 is asked for a species.
TEST(TypeRepetition, SpeciesAndHybridSpeciesMeetOnlyThePartnerQuestion) {
    for (int kind : {5, 8}) {
        Harness h({{"frmValidPartner", "lblQuery?=Is it combined with a valid genus?|cmdYes"}});
        setKind(h.state, kind);
        runStage(h);
        expectFollowed(h);
        EXPECT_FALSE(h.state.CheckEnded) << kind;
        EXPECT_EQ(h.host.shown().size(), 1u) << kind;
    }
}

// With an empty road the stage must return without showing anything. NavResult has to read
// Forward, or the main loop would have reason to go back to the stage before.
TEST(TypeRepetition, FamilyAndHybridGenusMeetNoScreen) {
    for (int kind : {1, 7}) {
        Harness h;
        setKind(h.state, kind);
        runStage(h);
        expectFollowed(h);
        EXPECT_TRUE(h.host.shown().empty()) << kind;
        EXPECT_EQ(h.state.NavResult, NavResult::Forward);
        EXPECT_FALSE(h.state.CheckEnded);
    }
}

// Holds no expected result, because every row ends alike: left by Back, with the check not ended.
struct BackCase {
    const char* name;
    int kind;
    std::vector<Answer> road;
};

class TypeRepetitionBacks : public ::testing::TestWithParam<BackCase> {};

// The stage is left backwards from its first screen alone, so each road has to return there before
// its last Back. A Back that skipped a screen, or left too early, would clash with the road or
// leave answers unused.
TEST_P(TypeRepetitionBacks, EachBackLeadsToItsTarget) {
    const BackCase& c = GetParam();
    Harness h(c.road, 2026);
    setKind(h.state, c.kind);
    runStage(h);
    expectFollowed(h);
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
    EXPECT_FALSE(h.state.CheckEnded);
}

// The longest row, for kind 9, goes up to frmRepeatIllegit and then presses Back four times,
// meeting frmRepeat, frmIncludeType and frmValidPartner on the way out. Answers given earlier must
// not make the stage skip a question when going back.
INSTANTIATE_TEST_SUITE_P(
    Backs, TypeRepetitionBacks,
    ::testing::Values(BackCase{"ValidPartnerLeavesTheStage", 5, {{"frmValidPartner", "cmdBack"}}},
                      BackCase{"IncludeTypeToValidPartner",
                               4,
                               {{"frmValidPartner", "cmdYes"},
                                {"frmIncludeType", "cmdBack"},
                                {"frmValidPartner", "?ref=35.1|cmdBack"}}},
                      BackCase{"RepeatToIncludeType",
                               6,
                               {{"frmValidPartner", "cmdYes"},
                                {"frmIncludeType", "cmdYes"},
                                {"frmRepeat", "cmdBack"},
                                {"frmIncludeType", "cmdBack"},
                                {"frmValidPartner", "cmdBack"}}},
                      BackCase{"RepeatIllegitToRepeat",
                               9,
                               {{"frmValidPartner", "cmdYes"},
                                {"frmIncludeType", "cmdNo"},
                                {"frmRepeat", "cmdNo"},
                                {"frmRepeatIllegit", "cmdBack"},
                                {"frmRepeat", "cmdBack"},
                                {"frmIncludeType", "cmdBack"},
                                {"frmValidPartner", "cmdBack"}}},
                      BackCase{
                          "IncludeTypeFamLeavesTheStage", 2, {{"frmIncludeTypeFam", "cmdBack"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Coming back into the stage starts it over: all three questions are asked again from
// frmValidPartner, not from the one last seen. The Yes and No that follow give kind 4 its Invalid
// verdict, so the check ends as on a first visit.
TEST(TypeRepetition, EntryByBackStartsAtTheFirstScreen) {
    Harness h({{"frmValidPartner", "cmdYes"},
               {"frmIncludeType", "cmdYes"},
               {"frmRepeat", "cmdNo"},
               {"frmInvalid", "cmdNewName"}});
    setKind(h.state, 4);
    // Left in place by runStage. If the stage read it as the answer to its first screen, it would
    // return at once with four answers unused.
    h.state.NavResult = NavResult::Back;  // the user came back from frmPub
    runStage(h);
    expectFollowed(h);
    EXPECT_TRUE(h.state.CheckEnded);
}

// Yes and Yes bring kind 6 to the autonym, and Exit is pressed there. Neither the repetition
// question nor a new check may follow.
TEST(TypeRepetition, ExitOnAVerdictEndsTheProgramWithNoFurtherScreen) {
    Harness h({{"frmValidPartner", "cmdYes"},
               {"frmIncludeType", "cmdYes"},
               {"frmRepeat", "cmdYes"},
               {"frmAutonym", "cmdExit"}});
    setKind(h.state, 6);
    runStage(h);
    expectFollowed(h);
    EXPECT_TRUE(h.host.exited());
    // The three questions and the autonym.
    EXPECT_EQ(h.host.shown().size(), 4u);
}

// Where the main loop goes after the stage.
TEST(TypeRepetition, MainLoopSeams) {
    // One way of leaving the stage and the step that the main loop must take for it.
    struct Seam {
        int kind;
        std::vector<Answer> road;
        Step next;
    };
    // The rows cover the three kinds of outcome. Back on the first screen returns to the name
    // form, New Name on a verdict restarts, and passing leads to the publication stage. Passing is
    // tried after a single question, after the family pair, and for kind 1, which is shown no
    // screen.
    const Seam seams[] = {
        {5, {{"frmValidPartner", "cmdBack"}}, Step::NameForm},
        {5, {{"frmValidPartner", "cmdNo"}, {"frmInvalid", "cmdNewName"}}, Step::Restart},
        {5, {{"frmValidPartner", "cmdYes"}}, Step::Publication},
        {2, {{"frmIncludeTypeFam", "cmdYes"}, {"frmRepeatFam", "cmdYes"}}, Step::Publication},
        {1, {}, Step::Publication},
    };
    for (const Seam& s : seams) {
        Harness h(s.road, 2026);
        setKind(h.state, s.kind);
        // runMainStep makes a single move, so the step it returns is the direct result of this
        // stage. No later screen is brought up, and the road needs no answer for one.
        EXPECT_EQ(runMainStep(h.context, Step::TypeRepetition), s.next) << s.kind;
        expectFollowed(h);
    }
}

}  // namespace
}  // namespace brelin::test
