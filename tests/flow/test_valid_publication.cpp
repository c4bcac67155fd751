/*
 * Drives the valid-publication stage through scripted screens and checks which screens it shows,
 * in what order, with which article reference, and what it leaves in the state. A script is a list
 * of Answer entries, each a screen name with the checks and clicks to play there, joined by "|".
 * Each test hands the script to a Harness, then sets kind, year and any entry flags on its state,
 * and runs the stage last, since the stage chooses its road from those values. The parameterised
 * suites cover the forward roads, entry by Back, Back on single questions, and verdicts. The
 * single tests at the end cover longer sequences and the main loop.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

#include "case_name.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

// Runs the stage on its own; "" when the script was followed to its end and nothing else
// was shown.
std::string runStage(Harness& h) {
    runValidPublicationStage(h.context);
    // A host failure is reported before the leftover count, because a script that broke off midway
    // would usually have unplayed steps too, and the count alone would hide the cause.
    if (!h.host.failure().empty()) return h.host.failure();
    // Leftover steps mean the stage returned too early: a script of four entries with two played
    // gives "2 steps left".
    if (h.host.remaining() != 0) return std::to_string(h.host.remaining()) + " steps left";
    return {};
}

// Call it after building the Harness and before running the stage. It leaves IsOriginalName and
// NavResult alone, so a test that depends on their starting values sets them itself. The reference
// put here is the one the first screens are expected to show: the "?ref=36.1, 36.2" checks for
// frmKindOfName and frmBasIllegit rely on it.
void setName(Harness& h, int kind, int year) {
    setKindOfName(h.state, static_cast<std::int16_t>(kind));
    h.state.PubYear = static_cast<std::int16_t>(year);
    h.state.ArticleRef = "36.1, 36.2";  // what the acceptance question left
}

// The passing answer of each screen of the stage, checking the reference it is shown with.
Answer passing(const std::string& screen) {
    if (screen == "frmDesc") return {screen, "?ref=38, 39|cmdNext"};
    if (screen == "frmTypeRequired") return {screen, "?ref=40.1, 40.6|cmdYes"};
    if (screen == "frmTypeCit") return {screen, "?ref=40.4, 40.7|cmdYes"};
    if (screen == "frmCombMade") return {screen, "?ref=35.2|cmdYes"};
    if (screen == "frmCombBas") return {screen, "?ref=41|cmdYes"};
    if (screen == "frmDescrPiecemeal") return {screen, "?ref=33.1|cmdNext"};
    // This screen has two answers that both lead on to another question; the one given here is
    // optLegit. Tests that need the illegitimate road write their own optIllegit answer.
    if (screen == "frmBasIllegit") return {screen, "?ref=36.1, 36.2|optLegit|cmdNext"};
    return {screen, "unknown screen"};
}

// Splits on whitespace and keeps the word order, so "frmDesc frmTypeRequired" gives two answers in
// that order, and an empty string gives an empty road.
std::vector<Answer> passingAll(const std::string& screens) {
    std::vector<Answer> road;
    std::istringstream words(screens);
    for (std::string s; words >> s;) road.push_back(passing(s));
    return road;
}

// The stage's road table, at both sides of every year threshold.
enum class Kind { Original, Illegitimate, Combination };

struct RoadCase {
    int kind;
    int year;
    // Three values for a screen with two options: Illegitimate and Combination both pick optRecomb
    // on frmKindOfName, and part ways at frmBasIllegit.
    Kind answer;
    const char* screens;  // after frmKindOfName
};

// GoogleTest uses this to print the parameter of a failing case. The answer comes out as its
// number: 0 Original, 1 Illegitimate, 2 Combination. Reordering Kind changes what these messages
// mean.
std::ostream& operator<<(std::ostream& out, const RoadCase& c) {
    return out << "kind " << c.kind << ", " << c.year << ", answer " << static_cast<int>(c.answer);
}

class ValidPublicationRoads : public ::testing::TestWithParam<RoadCase> {};

// Plays the whole road of one table row. Every screen on it also checks its reference, so a right
// screen with a stale reference fails as well. Row {3, 1958, Original, "frmDesc frmTypeRequired"}
// becomes a script of three entries: frmKindOfName with optOriginal, then the two passing answers.
TEST_P(ValidPublicationRoads, ScreensInOrderWithTheirReferences) {
    const RoadCase& c = GetParam();
    std::vector<Answer> road;
    road.push_back({"frmKindOfName",
                    std::string("?ref=36.1, 36.2|") +
                        (c.answer == Kind::Original ? "optOriginal" : "optRecomb") + "|cmdNext"});
    auto rest = passingAll(c.screens);
    // The passing answer for frmBasIllegit is optLegit, which would lead onto the combination
    // road, so it is replaced here. The assertion stops the test before another screen's answer is
    // overwritten. An Illegitimate row must name at least one screen, because front() on an empty
    // vector is undefined.
    if (c.answer == Kind::Illegitimate) {
        ASSERT_EQ(rest.front().screen, "frmBasIllegit");
        rest.front().actions = "?ref=36.1, 36.2|optIllegit|cmdNext";
    }
    road.insert(road.end(), rest.begin(), rest.end());
    Harness h(road, 2026);
    setName(h, c.kind, c.year);
    // Starts the flag at the opposite of the value expected at the end, so the last check cannot
    // pass on a value that was simply left in place.
    h.state.IsOriginalName = c.answer == Kind::Combination;  // written over by frmKindOfName
    EXPECT_EQ(runStage(h), "") << describe(h);
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    EXPECT_FALSE(h.state.CheckEnded);
    // An illegitimate basionym ends with true although optRecomb was chosen, because the name is
    // then treated as an original one.
    EXPECT_EQ(h.state.IsOriginalName, c.answer != Kind::Combination);
}

// The thresholds: frmTypeRequired from 1958, frmTypeCit from 1990, frmDescrPiecemeal from 1973.
INSTANTIATE_TEST_SUITE_P(
    Table, ValidPublicationRoads,
    ::testing::Values(
        // An original family or subdivision of a family: no type questions in any year.
        RoadCase{1, 1972, Kind::Original, "frmDesc"},
        RoadCase{1, 1973, Kind::Original, "frmDesc frmDescrPiecemeal"},
        RoadCase{1, 2020, Kind::Original, "frmDesc frmDescrPiecemeal"},
        RoadCase{2, 1958, Kind::Original, "frmDesc"},
        RoadCase{2, 1990, Kind::Original, "frmDesc frmDescrPiecemeal"},
        // An original genus or subdivision of a genus: a type from 1958, no institution.
        RoadCase{3, 1957, Kind::Original, "frmDesc"},
        RoadCase{3, 1958, Kind::Original, "frmDesc frmTypeRequired"},
        RoadCase{3, 1972, Kind::Original, "frmDesc frmTypeRequired"},
        RoadCase{3, 1973, Kind::Original, "frmDesc frmTypeRequired frmDescrPiecemeal"},
        RoadCase{3, 2000, Kind::Original, "frmDesc frmTypeRequired frmDescrPiecemeal"},
        RoadCase{4, 1957, Kind::Original, "frmDesc"},
        RoadCase{4, 1990, Kind::Original, "frmDesc frmTypeRequired frmDescrPiecemeal"},
        // An original species and below: the institution too, from 1990.
        RoadCase{5, 1957, Kind::Original, "frmDesc"},
        RoadCase{5, 1958, Kind::Original, "frmDesc frmTypeRequired"},
        RoadCase{5, 1972, Kind::Original, "frmDesc frmTypeRequired"},
        RoadCase{5, 1973, Kind::Original, "frmDesc frmTypeRequired frmDescrPiecemeal"},
        RoadCase{5, 1989, Kind::Original, "frmDesc frmTypeRequired frmDescrPiecemeal"},
        RoadCase{5, 1990, Kind::Original, "frmDesc frmTypeRequired frmTypeCit frmDescrPiecemeal"},
        RoadCase{6, 1990, Kind::Original, "frmDesc frmTypeRequired frmTypeCit frmDescrPiecemeal"},
        RoadCase{8, 1989, Kind::Original, "frmDesc frmTypeRequired frmDescrPiecemeal"},
        RoadCase{8, 1990, Kind::Original, "frmDesc frmTypeRequired frmTypeCit frmDescrPiecemeal"},
        RoadCase{9, 1958, Kind::Original, "frmDesc frmTypeRequired"},
        RoadCase{9, 2026, Kind::Original, "frmDesc frmTypeRequired frmTypeCit frmDescrPiecemeal"},
        // On an illegitimate basionym: treated as an original name.
        RoadCase{4, 1958, Kind::Illegitimate, "frmBasIllegit frmDesc frmTypeRequired"},
        RoadCase{5, 1957, Kind::Illegitimate, "frmBasIllegit frmDesc"},
        RoadCase{5, 1990, Kind::Illegitimate,
                 "frmBasIllegit frmDesc frmTypeRequired frmTypeCit frmDescrPiecemeal"},
        RoadCase{9, 1989, Kind::Illegitimate,
                 "frmBasIllegit frmDesc frmTypeRequired frmDescrPiecemeal"},
        // A combination of a family, its subdivision or a genus: only the basionym.
        RoadCase{1, 1972, Kind::Combination, "frmCombBas"},
        RoadCase{1, 1973, Kind::Combination, "frmCombBas frmDescrPiecemeal"},
        RoadCase{2, 1973, Kind::Combination, "frmCombBas frmDescrPiecemeal"},
        RoadCase{3, 1900, Kind::Combination, "frmCombBas"},
        RoadCase{3, 2026, Kind::Combination, "frmCombBas frmDescrPiecemeal"},
        // A combination below genus on a legitimate basionym.
        RoadCase{4, 1972, Kind::Combination, "frmBasIllegit frmCombMade frmCombBas"},
        RoadCase{4, 1973, Kind::Combination,
                 "frmBasIllegit frmCombMade frmCombBas frmDescrPiecemeal"},
        RoadCase{5, 1972, Kind::Combination, "frmBasIllegit frmCombMade frmCombBas"},
        RoadCase{5, 1973, Kind::Combination,
                 "frmBasIllegit frmCombMade frmCombBas frmDescrPiecemeal"},
        RoadCase{6, 2020, Kind::Combination,
                 "frmBasIllegit frmCombMade frmCombBas frmDescrPiecemeal"},
        RoadCase{8, 1958, Kind::Combination, "frmBasIllegit frmCombMade frmCombBas"},
        RoadCase{9, 1990, Kind::Combination,
                 "frmBasIllegit frmCombMade frmCombBas frmDescrPiecemeal"}),
    [](const auto& info) {
        // GoogleTest needs unique names within a suite, so kind, year and answer must together
        // differ from row to row. The row for kind 5 in 1990 with an original name ends in
        // "_1990_Original".
        const RoadCase& c = info.param;
        const char* answer = c.answer == Kind::Original       ? "Original"
                             : c.answer == Kind::Illegitimate ? "OnIllegitimateBasionym"
                                                              : "Combination";
        return kindName(c.kind) + "_" + std::to_string(c.year) + "_" + answer;
    });

// Entry by Back from the homonymy stage: the last question of the road taken before.
struct EntryCase {
    int kind;
    int year;
    // Copied into IsOriginalName before the run. It takes the place of an answer on frmKindOfName,
    // which this entry skips: true starts at frmDesc, false at frmCombBas.
    bool original;
    const char* screens;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as EntryCase.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << "kind " << c.kind << ", " << c.year
        << (c.original ? ", original" : ", based on an earlier name");
}

class ValidPublicationEntryByBack : public ::testing::TestWithParam<EntryCase> {};

// The script holds no frmKindOfName, so showing that screen first would fail the run. For the same
// reason the flag must come out as it went in: the screen that rewrites it is not passed.
TEST_P(ValidPublicationEntryByBack, StartsAtTheLastQuestionOfTheRoad) {
    const EntryCase& c = GetParam();
    Harness h(passingAll(c.screens), 2026);
    setName(h, c.kind, c.year);
    h.state.IsOriginalName = c.original;
    // This is what makes the stage start at the end of its road. It must be set before the run,
    // and the check for Forward below shows that the old Back does not leak into the result.
    h.state.NavResult = NavResult::Back;
    EXPECT_EQ(runStage(h), "") << describe(h);
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    EXPECT_EQ(h.state.IsOriginalName, c.original);
    EXPECT_FALSE(h.state.CheckEnded);
}

// The start is not always the very last screen of the road. Kind 5 in 1990 as an original name
// starts at frmDesc and passes the type questions and frmDescrPiecemeal again. As a combination in
// 1960 it has just frmCombBas, since frmDescrPiecemeal begins in 1973.
INSTANTIATE_TEST_SUITE_P(
    Table, ValidPublicationEntryByBack,
    ::testing::Values(EntryCase{5, 1990, true,
                                "frmDesc frmTypeRequired frmTypeCit frmDescrPiecemeal"},
                      EntryCase{1, 1950, true, "frmDesc"},
                      EntryCase{5, 1990, false, "frmCombBas frmDescrPiecemeal"},
                      EntryCase{5, 1960, false, "frmCombBas"},
                      EntryCase{1, 1980, false, "frmCombBas frmDescrPiecemeal"}),
    [](const auto& info) {
        // Kind 5 in 1990 is in the table twice, so the flag has to be part of the name to keep the
        // two apart.
        const EntryCase& c = info.param;
        return kindName(c.kind) + "_" + std::to_string(c.year) +
               (c.original ? "_Original" : "_Combination");
    });

// Kind 6 in 1960 as a combination leaves a single question on entry by Back, so one answer carries
// the stage to its end, and the main loop must turn the Forward result into the homonymy step.
TEST(ValidPublicationStage, MainLoopReentersByBackAndGoesOnToHomonymy) {
    Harness h({passing("frmCombBas")});
    setName(h, 6, 1960);
    h.state.IsOriginalName = false;
    h.state.NavResult = NavResult::Back;
    EXPECT_EQ(runMainStep(h.context, Step::ValidPublication), Step::Homonymy);
    // The host is checked directly here because runMainStep takes the place of runStage, which
    // otherwise makes these two checks.
    EXPECT_EQ(h.host.failure(), "");
    EXPECT_EQ(h.host.remaining(), 0u);
}

TEST(ValidPublicationStage, BackOnKindOfNameReturnsBackAndLeavesIsOriginalNameAlone) {
    for (bool before : {true, false}) {
        // Ticks the option that contradicts the flag before pressing Back. With the flag at true,
        // optRecomb would turn it to false if Back stored the selection, so the unchanged flag
        // shows that cmdBack stores nothing.
        Harness h({{"frmKindOfName", before ? "optRecomb|cmdBack" : "optOriginal|cmdBack"}});
        setName(h, 5, 1990);
        h.state.IsOriginalName = before;
        EXPECT_EQ(runStage(h), "") << describe(h);
        EXPECT_EQ(h.state.NavResult, NavResult::Back);
        EXPECT_EQ(h.state.IsOriginalName, before);
        EXPECT_FALSE(h.state.CheckEnded);
    }
    // The same Back seen from the main loop: the stage's Back result must lead to the acceptance
    // step.
    Harness h({{"frmKindOfName", "cmdBack"}});
    setName(h, 5, 1990);
    EXPECT_EQ(runMainStep(h.context, Step::ValidPublication), Step::Acceptance);
}

// Back on each question: the road up to it, then the screen that must follow.
struct BackCase {
    // Used unchanged as the GoogleTest case name, so it must be unique in the table and hold no
    // spaces or punctuation.
    const char* name;
    int kind;
    int year;
    std::vector<Answer> road;  // ends with the screen Back leads to, where the run stops
};

class ValidPublicationBack : public ::testing::TestWithParam<BackCase> {};

// An empty result from runStage shows that all screens came in the scripted order. The check for
// stopped() adds that the run ended at the script's own "stop" on the last screen, not because the
// stage returned.
TEST_P(ValidPublicationBack, LeadWhereTheStepSays) {
    const BackCase& c = GetParam();
    Harness h(c.road, 2026);
    setName(h, c.kind, c.year);
    EXPECT_EQ(runStage(h), "") << describe(h);
    EXPECT_TRUE(h.host.stopped());
}

// These two carry no reference check and serve just to choose the road. They must stay above
// kVerdicts, which copies them: objects in one source file are initialised in order of definition.
const Answer kOriginal{"frmKindOfName", "optOriginal|cmdNext"};
// For kinds 1 to 3 the next screen after this answer is frmCombBas; for the kinds below genus it
// is frmBasIllegit.
const Answer kRecomb{"frmKindOfName", "optRecomb|cmdNext"};

// Back is not simply one screen up. frmTypeCit goes to frmTypeRequired and that to frmDesc, but
// frmDescrPiecemeal jumps over the type questions to frmDesc, or to frmCombBas for a combination,
// and frmCombBas jumps over frmCombMade and frmBasIllegit to frmKindOfName. A change to the order
// of screens therefore needs its Back targets checked one by one.
INSTANTIATE_TEST_SUITE_P(
    Table, ValidPublicationBack,
    ::testing::Values(
        BackCase{
            "BasIllegitToKindOfName",
            5,
            1990,
            {kRecomb, {"frmBasIllegit", "cmdBack"}, {"frmKindOfName", "optRecomb?ticked|stop"}}},
        BackCase{"DescToKindOfName",
                 5,
                 1990,
                 {kOriginal, {"frmDesc", "cmdBack"}, {"frmKindOfName", "stop"}}},
        BackCase{"DescAfterIllegitimateToKindOfName",
                 5,
                 1990,
                 {kRecomb,
                  {"frmBasIllegit", "optIllegit|cmdNext"},
                  {"frmDesc", "cmdBack"},
                  {"frmKindOfName", "stop"}}},
        BackCase{"TypeRequiredToDesc",
                 3,
                 1958,
                 {kOriginal,
                  passing("frmDesc"),
                  {"frmTypeRequired", "cmdBack"},
                  {"frmDesc", "?ref=38, 39|stop"}}},
        BackCase{"TypeCitToTypeRequired",
                 5,
                 1990,
                 {kOriginal,
                  passing("frmDesc"),
                  passing("frmTypeRequired"),
                  {"frmTypeCit", "cmdBack"},
                  {"frmTypeRequired", "?ref=40.1, 40.6|stop"}}},
        BackCase{"CombMadeToKindOfName",
                 4,
                 1990,
                 {kRecomb,
                  passing("frmBasIllegit"),
                  {"frmCombMade", "cmdBack"},
                  {"frmKindOfName", "stop"}}},
        BackCase{"CombBasToKindOfName",
                 5,
                 1990,
                 {kRecomb,
                  passing("frmBasIllegit"),
                  passing("frmCombMade"),
                  {"frmCombBas", "cmdBack"},
                  {"frmKindOfName", "stop"}}},
        BackCase{"CombBasOfAGenusToKindOfName",
                 3,
                 1990,
                 {kRecomb, {"frmCombBas", "cmdBack"}, {"frmKindOfName", "stop"}}},
        BackCase{"PiecemealOfAnOriginalNameToDesc",
                 5,
                 1990,
                 {kOriginal,
                  passing("frmDesc"),
                  passing("frmTypeRequired"),
                  passing("frmTypeCit"),
                  {"frmDescrPiecemeal", "cmdBack"},
                  {"frmDesc", "?ref=38, 39|stop"}}},
        BackCase{
            "PiecemealOfAFamilyToDesc",
            1,
            1973,
            {kOriginal, passing("frmDesc"), {"frmDescrPiecemeal", "cmdBack"}, {"frmDesc", "stop"}}},
        BackCase{"PiecemealOnAnIllegitimateBasionymToDesc",
                 6,
                 1980,
                 {kRecomb,
                  {"frmBasIllegit", "optIllegit|cmdNext"},
                  passing("frmDesc"),
                  passing("frmTypeRequired"),
                  {"frmDescrPiecemeal", "cmdBack"},
                  {"frmDesc", "stop"}}},
        BackCase{"PiecemealOfACombinationToCombBas",
                 5,
                 1990,
                 {kRecomb,
                  passing("frmBasIllegit"),
                  passing("frmCombMade"),
                  passing("frmCombBas"),
                  {"frmDescrPiecemeal", "cmdBack"},
                  {"frmCombBas", "?ref=41|stop"}}},
        BackCase{"PiecemealOfAGenusCombinationToCombBas",
                 3,
                 1973,
                 {kRecomb,
                  passing("frmCombBas"),
                  {"frmDescrPiecemeal", "cmdBack"},
                  {"frmCombBas", "stop"}}},
        BackCase{"BackTwiceReachesKindOfNameThenAcceptance",
                 5,
                 1990,
                 {kOriginal,
                  passing("frmDesc"),
                  {"frmTypeRequired", "cmdBack"},
                  {"frmDesc", "cmdBack"},
                  {"frmKindOfName", "stop"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each verdict-opening question: the road to it, its failing answer and its reference.
struct VerdictCase {
    const char* name;
    int kind;
    int year;
    // Ends just before the question under test; the tests append the failing answer themselves.
    std::vector<Answer> road;
    // Its screen name is used a second time, for the question that must return after Back on the
    // verdict.
    Answer failing;
    // Expected on the verdict screen, in the state once the check has ended, and on the question
    // when it is asked again.
    const char* ref;
};

class ValidPublicationVerdicts : public ::testing::TestWithParam<VerdictCase> {};

// Kind and year are chosen so that the road reaches the question: kind 3 in 1958 is asked for a
// type in the first year that requires it, kind 9 in 1990 for the institution. frmDescrPiecemeal
// has two rows because it is reached by both the original and the combination road. frmBasIllegit
// has none, since either of its answers leads to another question.
const VerdictCase kVerdicts[] = {
    {"Desc", 5, 1950, {kOriginal}, {"frmDesc", "-chk1|cmdNext"}, "38, 39"},
    {"TypeRequired",
     3,
     1958,
     {kOriginal, passing("frmDesc")},
     {"frmTypeRequired", "cmdNo"},
     "40.1, 40.6"},
    {"TypeCit",
     9,
     1990,
     {kOriginal, passing("frmDesc"), passing("frmTypeRequired")},
     {"frmTypeCit", "cmdNo"},
     "40.4, 40.7"},
    {"CombMade", 4, 1900, {kRecomb, passing("frmBasIllegit")}, {"frmCombMade", "cmdNo"}, "35.2"},
    {"CombBas", 2, 1900, {kRecomb}, {"frmCombBas", "cmdNo"}, "41"},
    {"PiecemealOriginal",
     1,
     1973,
     {kOriginal, passing("frmDesc")},
     {"frmDescrPiecemeal", "opt2|cmdNext"},
     "33.1"},
    {"PiecemealCombination",
     8,
     2000,
     {kRecomb, passing("frmBasIllegit"), passing("frmCombMade"), passing("frmCombBas")},
     {"frmDescrPiecemeal", "opt2|cmdNext"},
     "33.1"},
};

TEST_P(ValidPublicationVerdicts, NewNameEndsTheCheck) {
    const VerdictCase& c = GetParam();
    // Copied because the parameter is const and both tests of this suite extend the same road.
    auto road = c.road;
    road.push_back(c.failing);
    road.push_back({"frmInvalid", std::string("txtArt?=") + c.ref + "|cmdNewName"});
    Harness h(road, 2026);
    setName(h, c.kind, c.year);
    EXPECT_EQ(runStage(h), "") << describe(h);
    // NavResult is Forward after a passed stage as well, so CheckEnded is what tells a caller that
    // the name has failed and the check is over.
    EXPECT_TRUE(h.state.CheckEnded);
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    EXPECT_EQ(h.state.ArticleRef, c.ref);
    EXPECT_EQ(h.host.shown().back(), "frmInvalid");  // nothing after the verdict
}

// After Back on the verdict the failed question must return with its own reference, and the check
// must not count as ended. The script stops there, so what a new answer does is left to a later
// test.
TEST_P(ValidPublicationVerdicts, VerdictBackAsksTheSameQuestionAgain) {
    const VerdictCase& c = GetParam();
    auto road = c.road;
    road.push_back(c.failing);
    road.push_back({"frmInvalid", "cmdBack"});
    road.push_back({c.failing.screen, std::string("?ref=") + c.ref + "|stop"});
    Harness h(road, 2026);
    setName(h, c.kind, c.year);
    EXPECT_EQ(runStage(h), "") << describe(h);
    EXPECT_TRUE(h.host.stopped());
    EXPECT_FALSE(h.state.CheckEnded);
}

// Both tests above run for each of the seven rows, which makes fourteen cases.
INSTANTIATE_TEST_SUITE_P(Table, ValidPublicationVerdicts, ::testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

// Two verdicts on one road, each taken back and then passed. On its return frmDesc still has chk1
// unticked, so the earlier selection is kept, and ticking chk2 is enough to go on. CheckEnded must
// still be false after both.
TEST(ValidPublicationStage, AQuestionAskedAgainAfterItsVerdictCanThenPass) {
    Harness h({kOriginal,
               {"frmDesc", "-chk1|cmdNext"},
               {"frmInvalid", "cmdBack"},
               {"frmDesc", "chk1?unticked|+chk2|cmdNext"},
               passing("frmTypeRequired"),
               {"frmTypeCit", "cmdNo"},
               {"frmInvalid", "cmdBack"},
               passing("frmTypeCit"),
               passing("frmDescrPiecemeal")});
    setName(h, 5, 2000);
    EXPECT_EQ(runStage(h), "") << describe(h);
    EXPECT_FALSE(h.state.CheckEnded);
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
}

// The flag goes false at optRecomb, true at optIllegit, and false again at the second pass through
// frmKindOfName. The ticks differ between the two screens: frmKindOfName comes back with the
// earlier optRecomb, while frmBasIllegit comes back with optLegit although optIllegit was chosen
// before. In 1960 the combination road ends at frmCombBas.
TEST(ValidPublicationStage, IsOriginalNameIsRewrittenAtEveryPassThroughKindOfName) {
    // Illegitimate basionym raises the flag; going back and answering "legitimate" must
    // lower it again through frmKindOfName, so the combination road follows.
    Harness h({kRecomb,
               {"frmBasIllegit", "optIllegit|cmdNext"},
               {"frmDesc", "cmdBack"},
               {"frmKindOfName", "optRecomb?ticked|cmdNext"},
               {"frmBasIllegit", "optLegit?ticked|cmdNext"},
               passing("frmCombMade"),
               passing("frmCombBas")});
    setName(h, 5, 1960);
    EXPECT_EQ(runStage(h), "") << describe(h);
    EXPECT_FALSE(h.state.IsOriginalName);
}

// Each block builds its own Harness and starts the flag at the opposite of the expected result.
// The year 1900 lies before all the thresholds, which keeps the roads short.
TEST(ValidPublicationStage, IsOriginalNameFollowsTheOptionNotTheOldValue) {
    {
        Harness h({kOriginal, passing("frmDesc")});
        setName(h, 3, 1900);
        h.state.IsOriginalName = false;
        EXPECT_EQ(runStage(h), "") << describe(h);
        EXPECT_TRUE(h.state.IsOriginalName);
    }
    {
        Harness h({kRecomb, passing("frmCombBas")});
        setName(h, 3, 1900);
        h.state.IsOriginalName = true;
        EXPECT_EQ(runStage(h), "") << describe(h);
        EXPECT_FALSE(h.state.IsOriginalName);
    }
    {
        // A legitimate basionym leaves the flag as frmKindOfName wrote it.
        Harness h(
            {kRecomb, passing("frmBasIllegit"), passing("frmCombMade"), passing("frmCombBas")});
        // Kind 4 is needed here because kinds 1 to 3 skip frmBasIllegit, and this block is about
        // that screen leaving the flag alone.
        setName(h, 4, 1900);
        h.state.IsOriginalName = true;
        EXPECT_EQ(runStage(h), "") << describe(h);
        EXPECT_FALSE(h.state.IsOriginalName);
    }
}

// One Harness serves two names, so both the script and the screen selections run on from the first
// name to the second.
TEST(ValidPublicationStage, TheSelectionOfKindOfNameCarriesToTheNextName) {
    Harness h({kRecomb,
               passing("frmCombBas"),
               {"frmKindOfName", "optRecomb?ticked|cmdNext"},
               passing("frmCombBas")});
    setName(h, 1, 1900);
    // Called directly because runStage would report the second name's two answers as "2 steps
    // left".
    runValidPublicationStage(h.context);
    EXPECT_EQ(h.host.remaining(), 2u) << describe(h);
    // Changes the name but not the selections on the screens, so frmKindOfName must open with
    // optRecomb still ticked. Kind 3 in 1950 then needs frmCombBas alone.
    setName(h, 3, 1950);  // the next name
    EXPECT_EQ(runStage(h), "") << describe(h);
    EXPECT_FALSE(h.state.IsOriginalName);
}

TEST(ValidPublicationStage, ExitOnAVerdictReturnsAtOnce) {
    Harness h({kOriginal, {"frmDesc", "-chk1|cmdNext"}, {"frmInvalid", "cmdExit"}});
    setName(h, 5, 1990);
    EXPECT_EQ(runStage(h), "") << describe(h);
    EXPECT_TRUE(h.host.exited());
    // The three are frmKindOfName, frmDesc and frmInvalid, so no further screen was shown after
    // the exit.
    EXPECT_EQ(h.host.shown().size(), 3u);
}

}  // namespace
}  // namespace brelin::test
