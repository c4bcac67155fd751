/*
 * Checks the last stage of the checklist flow, from the question on a legitimate combination to
 * the priority verdicts. Whole roads run through the main loop from Step::CombLegit; a smaller
 * table does the same for a No on frmDescRank around its year bounds; single steps go through
 * runMainStep and are judged by the step they return and the NavResult they leave; two plain tests
 * cover a leftover outcome word and Exit. The earlier stages are not played, so the tests set the
 * kind and other needed state by hand before the run. The harness reports a departure from the
 * script as a string, empty when there was none.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

// A road through the final stage, run by the main loop from its first step until the
// script stops.
struct Road {
    const char* name;
    // Decides which questions come up; the case names show the numbering, from 1 for a family to 9
    // for an infraspecific hybrid. Kinds 4, 5, 6, 8 and 9 are asked frmCombLegit, and kinds 2, 4,
    // 6 and 9 frmDescRank, so kinds 1, 3 and 7 begin at frmKnownTaxon. Only kind 6 gets
    // frmRelOrderVar here. The script has to fit the kind, so change the two together.
    int kind;
    // Matters when frmDescRank is answered No: the same answer leads to frmInvalid for the kind 4
    // road of 1960 and to frmIncorrect for those of 1900.
    int year;
    // Screens in the order they are expected, with what is done on them. A screen opened on top of
    // another has its row after the whole row of the one beneath: in Family_Correct the
    // frmPriority row holds cmdHelp, cmdAuthorNotes and cmdYes, and the rows of frmPriorNotes and
    // frmAuthorNotes come after it. Parts with a question mark are checks, such as ?ref=11 or
    // lblInfo?shown; the others are presses.
    std::vector<Answer> script;
    // Bears on the note under frmIncorrect. A missing rank shows lblNoRank and hides lblSuperfl
    // even when this is true; without that rank flag, true shows lblSuperfl; with neither, lblInfo
    // is shown. The default suits the roads that are not about this note.
    bool superfluous = false;  // IsSuperfluous as the homonymy stage left it
};

class FinalRoads : public ::testing::TestWithParam<Road> {};

// Sets by hand what the skipped stages would have left, then lets the main loop choose the
// screens. The checks written into the script are made as the screens come up, so a wrong label or
// article reference shows up in the string that runFrom returns.
TEST_P(FinalRoads, FollowsTheRoad) {
    const Road& r = GetParam();
    Harness h(r.script, 2026);
    setKind(h.state, r.kind);
    h.state.PubYear = static_cast<std::int16_t>(r.year);
    h.state.IsOriginalName = true;
    h.state.IsSuperfluous = r.superfluous;
    // A marker that shows who writes the reference. Family_Correct finds "before" still there on
    // frmKnownTaxon, so neither the skipped steps nor that question set it, and finds 11 on
    // frmPriority. In Species_Correct frmKnownTaxon shows the 55 that frmCombLegit left.
    h.state.ArticleRef = "before";
    EXPECT_EQ(h.runFrom(Step::CombLegit), "") << describe(h);
    // Each script in the table closes with "stop", so this tells a road played to its end from a
    // program that finished by some other way.
    EXPECT_TRUE(h.host.stopped()) << describe(h);
}

// The two SpeciesSubdivision_OneRank roads show how the rank flag lives. Both answer No to
// frmDescRank in 1880 and so reach frmRelOrderVar. No there gives frmIncorrect with article 37.1-3
// and lblNoRank shown. Yes clears the flag, so the later No on frmPriority gives article 11 with
// lblNoRank hidden and lblInfo shown. Back from a verdict asks its question again, and a changed
// answer must clear the flag in the same way. Roads that go Back out of the stage stop on the
// first homonymy screen, frmHomoName, frmHomoSub or frmSuperfl depending on the kind.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FinalRoads,
    ::testing::Values(
        // Each kind's screens, ending at a verdict and New Name, which restarts at the rank
        // screen.
        Road{"Family_Correct",
             1,
             1900,
             {{"frmKnownTaxon", "?ref=before|cmdYes"},
              {"frmPriority",
               "?ref=11|lblText1?=Is it the earliest available name|cmdHelp|cmdAuthorNotes|"
               "lblText1?=Is it the earliest available name|cmdYes"},
              {"frmPriorNotes", "cmdCancel"},
              {"frmAuthorNotes", "cmdCancel"},
              {"frmCorrect", "cmdNewName"},
              {"frmRank", "stop"}}},
        Road{"FamilySubdivision_IncorrectByPriority",
             2,
             1900,
             {{"frmDescRank", "?ref=37.1-3|lblFam?shown|cmdYes"},
              {"frmKnownTaxon", "cmdYes"},
              {"frmPriority", "?ref=11|cmdNo"},
              {"frmIncorrect", "txtArt?=11|lblInfo?shown|cmdNewName"},
              {"frmRank", "stop"}}},
        Road{"Genus_UncertainApplication",
             3,
             1900,
             {{"frmKnownTaxon", "cmdNo"}, {"frmUncertainApp", "cmdNewName"}, {"frmRank", "stop"}}},
        Road{"GenusSubdivision_InvalidAfter1952",
             4,
             1960,
             {{"frmCombLegit", "?ref=55|lblText2?=legitimate genus?|cmdYes"},
              {"frmDescRank", "?ref=37.1-3|lblFam?hidden|cmdNo"},
              {"frmInvalid", "txtArt?=37.1-3|cmdNewName"},
              {"frmRank", "stop"}}},
        Road{"Species_IncorrectCombination",
             5,
             1980,
             {{"frmCombLegit",
               "?ref=55|lblText1?=Is the epithet combined with a |"
               "lblText2?=legitimate genus?|cmdNo"},
              {"frmIncorrect", "txtArt?=55|lblInfo?shown|cmdNewName"},
              {"frmRank", "stop"}}},
        Road{"Species_Correct",
             5,
             1980,
             {{"frmCombLegit", "cmdYes"},
              {"frmKnownTaxon", "?ref=55|cmdYes"},
              {"frmPriority", "lblText1?=Is it the earliest available epithet|cmdYes"},
              {"frmCorrect", "cmdNewName"},
              {"frmRank", "stop"}}},
        Road{"SpeciesSubdivision_OneRankNo_IncorrectWithRankNote",
             6,
             1880,
             {{"frmCombLegit", "lblText2?=legitimate species?|cmdYes"},
              {"frmDescRank", "cmdNo"},
              {"frmRelOrderVar", "?ref=37.1-3|cmdNo"},
              {"frmIncorrect", "txtArt?=37.1-3|lblNoRank?shown|lblInfo?hidden|cmdNewName"},
              {"frmRank", "stop"}}},
        Road{"SpeciesSubdivision_OneRankYes_ClearsTheRankFlag",
             6,
             1880,
             {{"frmCombLegit", "cmdYes"},
              {"frmDescRank", "cmdNo"},
              {"frmRelOrderVar", "cmdYes"},
              {"frmKnownTaxon", "cmdYes"},
              {"frmPriority", "cmdNo"},
              {"frmIncorrect", "txtArt?=11|lblInfo?shown|lblNoRank?hidden|cmdNewName"},
              {"frmRank", "stop"}}},
        Road{"HybridGenus_Correct",
             7,
             1980,
             {{"frmKnownTaxon", "cmdYes"},
              {"frmPriority", "lblText1?=Is it the earliest available name|cmdYes"},
              {"frmCorrect", "cmdNewName"},
              {"frmRank", "stop"}}},
        Road{"HybridSpecies_Correct",
             8,
             1980,
             {{"frmCombLegit", "lblText2?=legitimate genus?|cmdYes"},
              {"frmKnownTaxon", "cmdYes"},
              {"frmPriority", "lblText1?=Is it the earliest available epithet|cmdYes"},
              {"frmCorrect", "cmdNewName"},
              {"frmRank", "stop"}}},
        Road{"InfraspecificHybrid_RankNotIndicated",
             9,
             1900,
             {{"frmCombLegit", "lblText2?=legitimate species?|cmdYes"},
              {"frmDescRank", "lblFam?hidden|cmdNo"},
              {"frmIncorrect", "txtArt?=37.1-3|lblNoRank?shown|cmdNewName"},
              {"frmRank", "stop"}}},

        // The rank note wins over the superfluity note.
        Road{"RankNoteWinsOverSuperfluity",
             4,
             1900,
             {{"frmCombLegit", "cmdYes"},
              {"frmDescRank", "cmdNo"},
              {"frmIncorrect", "lblNoRank?shown|lblSuperfl?hidden|lblInfo?hidden|cmdNewName"},
              {"frmRank", "stop"}},
             true},
        Road{"SuperfluityNoteWithoutRankFlag",
             5,
             1900,
             {{"frmCombLegit", "cmdNo"},
              {"frmIncorrect", "lblSuperfl?shown|lblNoRank?hidden|cmdNewName"},
              {"frmRank", "stop"}},
             true},

        // Verdict Back asks the same question again.
        Road{"CorrectBackShowsPriorityAgain",
             1,
             1900,
             {{"frmKnownTaxon", "cmdYes"},
              {"frmPriority", "cmdYes"},
              {"frmCorrect", "cmdBack"},
              {"frmPriority", "?ref=11|cmdNo"},
              {"frmIncorrect", "txtArt?=11|cmdBack"},
              {"frmPriority", "stop"}}},
        Road{"CombLegitVerdictBackAsksAgain",
             8,
             1900,
             {{"frmCombLegit", "cmdNo"},
              {"frmIncorrect", "cmdBack"},
              {"frmCombLegit", "?ref=55|cmdYes"},
              {"frmKnownTaxon", "stop"}}},
        Road{"DescRankVerdictBackAsksAgainWithTheFlagCleared",
             4,
             1900,
             {{"frmCombLegit", "cmdYes"},
              {"frmDescRank", "cmdNo"},
              {"frmIncorrect", "lblNoRank?shown|cmdBack"},
              {"frmDescRank", "?ref=37.1-3|cmdYes"},
              {"frmKnownTaxon", "cmdYes"},
              {"frmPriority", "cmdNo"},
              {"frmIncorrect", "lblInfo?shown|lblNoRank?hidden|cmdNewName"},
              {"frmRank", "stop"}}},
        Road{"RelOrderVarVerdictBackAsksAgain",
             6,
             1889,
             {{"frmCombLegit", "cmdYes"},
              {"frmDescRank", "cmdNo"},
              {"frmRelOrderVar", "cmdNo"},
              {"frmIncorrect", "cmdBack"},
              {"frmRelOrderVar", "?ref=37.1-3|cmdYes"},
              {"frmKnownTaxon", "stop"}}},
        Road{"UncertainBackAsksKnownTaxonAgain",
             3,
             1900,
             {{"frmKnownTaxon", "cmdNo"},
              {"frmUncertainApp", "cmdBack"},
              {"frmKnownTaxon", "cmdYes"},
              {"frmPriority", "stop"}}},

        // Back targets.
        Road{"BackOnCombLegitEntersHomonymyAtHomoName",
             5,
             1900,
             {{"frmCombLegit", "cmdBack"}, {"frmHomoName", "?ref=53.1, 53.3|stop"}}},
        Road{"BackOnCombLegitEntersHomonymyAtHomoSub",
             9,
             1900,
             {{"frmCombLegit", "cmdBack"}, {"frmHomoSub", "?ref=53.4|stop"}}},
        Road{"BackOnDescRankForAFamilySubdivisionEntersAtSuperfl",
             2,
             1900,
             {{"frmDescRank", "cmdBack"}, {"frmSuperfl", "?ref=52|stop"}}},
        Road{"BackOnDescRankEntersHomonymyNotCombLegit",
             4,
             1900,
             {{"frmCombLegit", "cmdYes"}, {"frmDescRank", "cmdBack"}, {"frmHomoSub", "stop"}}},
        Road{"BackOnRelOrderVarEntersHomonymyNotDescRank",
             6,
             1880,
             {{"frmCombLegit", "cmdYes"},
              {"frmDescRank", "cmdNo"},
              {"frmRelOrderVar", "cmdBack"},
              {"frmHomoSub", "stop"}}},
        Road{"BackOnKnownTaxonAfterRelOrderVarGoesToDescRank",
             6,
             1880,
             {{"frmCombLegit", "cmdYes"},
              {"frmDescRank", "cmdNo"},
              {"frmRelOrderVar", "cmdYes"},
              {"frmKnownTaxon", "cmdBack"},
              {"frmDescRank", "?ref=37.1-3|stop"}}},
        Road{"BackOnPriorityShowsKnownTaxon",
             5,
             1900,
             {{"frmCombLegit", "cmdYes"},
              {"frmKnownTaxon", "cmdYes"},
              {"frmPriority", "cmdBack"},
              {"frmKnownTaxon", "cmdBack"},
              {"frmCombLegit", "?ref=55|stop"}}},
        Road{"BackOnKnownTaxonForAGenusEntersHomonymy",
             3,
             1900,
             {{"frmKnownTaxon", "cmdBack"},
              {"frmHomoName", "?ref=53.1, 53.3|cmdNo"},
              {"frmKnownTaxon", "stop"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// frmDescRank's No by year, at both sides of each bound, for kind 6 and for others.
struct DescRankNo {
    int kind;
    int year;
    const char* verdict;  // empty: no verdict, frmRelOrderVar follows
    // The word frmDescRank keeps after its No: "var" sends the flow on to frmRelOrderVar, "fail"
    // goes with either verdict. It does not tell frmIncorrect from frmInvalid, which is why
    // `verdict` is held separately.
    const char* outcome;
};

void PrintTo(const DescRankNo& c, std::ostream* os) {
    *os << "kind " << c.kind << ", " << c.year;
}

class DescRankYears : public ::testing::TestWithParam<DescRankNo> {};

// Builds the script from the case: the questions up to frmDescRank, its No, and then the one
// screen that year and kind should lead to. A wrong choice brings up another screen than the
// scripted one, and runFrom returns a failure.
TEST_P(DescRankYears, NoDecidesByYearAndKind) {
    const DescRankNo& c = GetParam();
    std::vector<Answer> script;
    // Kind 2 is not asked frmCombLegit, while the other kinds in this table, 4, 6 and 9, are.
    // Kinds 1, 3, 5, 7 and 8 do not fit here at all, since they skip frmDescRank.
    if (c.kind != 2) script.push_back({"frmCombLegit", "cmdYes"});
    script.push_back({"frmDescRank", "cmdNo"});
    // Held as a std::string so that the comparison below is of text; two const char pointers would
    // be compared by address.
    const std::string verdict = c.verdict;
    if (verdict.empty()) {
        script.push_back({"frmRelOrderVar", "?ref=37.1-3|stop"});
    } else if (verdict == "frmInvalid") {
        script.push_back({"frmInvalid", "txtArt?=37.1-3|cmdNewName"});
        script.push_back({"frmRank", "stop"});
    } else {
        // Any verdict text that is neither empty nor "frmInvalid" lands here, so the table's
        // "frmIncorrect" is not itself compared with anything. The extra check of lblNoRank holds
        // because the No on the rank set the flag.
        script.push_back({"frmIncorrect", "txtArt?=37.1-3|lblNoRank?shown|cmdNewName"});
        script.push_back({"frmRank", "stop"});
    }
    Harness h(script, 2026);
    setKind(h.state, c.kind);
    h.state.PubYear = static_cast<std::int16_t>(c.year);
    EXPECT_EQ(h.runFrom(Step::CombLegit), "") << describe(h);
    // Read after the run, and in the verdict cases after New Name as well: the word outlives the
    // restart, so it can be checked here, and a later name can meet it as a leftover.
    EXPECT_EQ(h.context.screen(ScreenId::frmDescRank).ScreenOutcome, c.outcome);
}

// Kind 6 has three ranges: up to 1889 the answer is left to frmRelOrderVar, from 1890 to 1952 it
// is frmIncorrect, and from 1953 frmInvalid. The other kinds lack the first range, so 1889 already
// gives them frmIncorrect. Shifting either bound by one year makes a case fail.
INSTANTIATE_TEST_SUITE_P(
    Bounds, DescRankYears,
    ::testing::Values(
        DescRankNo{6, 1889, "", "var"}, DescRankNo{6, 1890, "frmIncorrect", "fail"},
        DescRankNo{6, 1952, "frmIncorrect", "fail"}, DescRankNo{6, 1953, "frmInvalid", "fail"},
        DescRankNo{4, 1889, "frmIncorrect", "fail"}, DescRankNo{4, 1952, "frmIncorrect", "fail"},
        DescRankNo{4, 1953, "frmInvalid", "fail"}, DescRankNo{9, 1889, "frmIncorrect", "fail"},
        DescRankNo{2, 1889, "frmIncorrect", "fail"}, DescRankNo{2, 1953, "frmInvalid", "fail"}),
    [](const auto& info) {
        // Gives names such as Kind6_1889. They are distinct as long as no pair of kind and year is
        // listed twice, which GoogleTest requires.
        return "Kind" + std::to_string(info.param.kind) + "_" + std::to_string(info.param.year);
    });

// One step of the stage and the step it returns, with the NavResult it leaves: every Back
// target, the seams into the homonymy stage, and the skips.
struct StepCase {
    const char* name;
    int kind;
    Step step;
    std::vector<Answer> script;
    // Step::Restart stands for New Name on a verdict. An Again case expects the very step it ran,
    // so that the main loop asks the question once more.
    Step next;
    // Tells how the next step is entered. Forward covers a passed question, a skipped one and also
    // New Name, so only `next` separates those; Back goes with an earlier step, and Again with the
    // same step after Back on a verdict.
    NavResult nav;
    // Needed by the RelOrderVar cases, which start past frmDescRank and so have no answer from it.
    // With "var" the step asks its question; with "pass" it goes straight on to KnownTaxon without
    // showing a screen.
    Outcome descRankSlot =
        Outcome::none;  // frmDescRank's word before the step; none: left as it is
};

class FinalSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FinalSteps, ReturnsTheNextStep) {
    const StepCase& c = GetParam();
    Harness h(c.script, 2026);
    setKind(h.state, c.kind);
    // One year serves the whole table. Being before 1890, it lets kind 6 answer No and go on to
    // RelOrderVar, and for kinds 4 and 9 the same No gives frmIncorrect, as their scripts expect;
    // a year after 1952 would bring frmInvalid instead.
    h.state.PubYear = 1880;
    if (c.descRankSlot != Outcome::none)
        h.context.screen(ScreenId::frmDescRank).ScreenOutcome = c.descRankSlot;
    // Comes before the other checks, because they read what this one step left in the host and the
    // state.
    EXPECT_EQ(runMainStep(h.context, c.step), c.next) << describe(h);
    EXPECT_EQ(h.host.failure(), "") << describe(h);
    // Shows that the step asked all it was meant to: one that returned the right value without
    // bringing up its screen would leave rows unplayed.
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
    EXPECT_EQ(h.state.NavResult, c.nav);
}

// Back from KnownTaxon depends on the kind: 2, 4, 6 and 9 go to DescRank, 5 and 8 to CombLegit,
// and 1, 3 and 7, which were asked neither, to Homonymy. Back from DescRank or RelOrderVar does
// not retrace the road in this way but goes to Homonymy, even for kinds that were asked
// frmCombLegit just before. A skipped step returns the step after it and leaves Forward, with no
// screen shown, so its script is empty.
INSTANTIATE_TEST_SUITE_P(
    Targets, FinalSteps,
    ::testing::Values(
        // Legitimate combination
        StepCase{
            "CombLegit_Skipped_Family", 1, Step::CombLegit, {}, Step::DescRank, NavResult::Forward},
        StepCase{"CombLegit_Skipped_SubdivisionOfFamily",
                 2,
                 Step::CombLegit,
                 {},
                 Step::DescRank,
                 NavResult::Forward},
        StepCase{
            "CombLegit_Skipped_Genus", 3, Step::CombLegit, {}, Step::DescRank, NavResult::Forward},
        StepCase{"CombLegit_Skipped_HybridGenus",
                 7,
                 Step::CombLegit,
                 {},
                 Step::DescRank,
                 NavResult::Forward},
        StepCase{"CombLegit_Back",
                 5,
                 Step::CombLegit,
                 {{"frmCombLegit", "cmdBack"}},
                 Step::Homonymy,
                 NavResult::Back},
        StepCase{"CombLegit_Again",
                 5,
                 Step::CombLegit,
                 {{"frmCombLegit", "cmdNo"}, {"frmIncorrect", "cmdBack"}},
                 Step::CombLegit,
                 NavResult::Again},
        StepCase{"CombLegit_Fail",
                 4,
                 Step::CombLegit,
                 {{"frmCombLegit", "cmdNo"}, {"frmIncorrect", "cmdNewName"}},
                 Step::Restart,
                 NavResult::Forward},
        StepCase{"CombLegit_Pass",
                 9,
                 Step::CombLegit,
                 {{"frmCombLegit", "cmdYes"}},
                 Step::DescRank,
                 NavResult::Forward},
        // Rank indicated
        StepCase{"DescRank_Skipped_Species",
                 5,
                 Step::DescRank,
                 {},
                 Step::KnownTaxon,
                 NavResult::Forward},
        StepCase{"DescRank_Skipped_HybridSpecies",
                 8,
                 Step::DescRank,
                 {},
                 Step::KnownTaxon,
                 NavResult::Forward},
        StepCase{"DescRank_Back",
                 2,
                 Step::DescRank,
                 {{"frmDescRank", "cmdBack"}},
                 Step::Homonymy,
                 NavResult::Back},
        StepCase{"DescRank_Var",
                 6,
                 Step::DescRank,
                 {{"frmDescRank", "cmdNo"}},
                 Step::RelOrderVar,
                 NavResult::Forward},
        StepCase{"DescRank_Again",
                 4,
                 Step::DescRank,
                 {{"frmDescRank", "cmdNo"}, {"frmIncorrect", "cmdBack"}},
                 Step::DescRank,
                 NavResult::Again},
        StepCase{"DescRank_Fail",
                 9,
                 Step::DescRank,
                 {{"frmDescRank", "cmdNo"}, {"frmIncorrect", "cmdNewName"}},
                 Step::Restart,
                 NavResult::Forward},
        StepCase{"DescRank_Pass",
                 6,
                 Step::DescRank,
                 {{"frmDescRank", "cmdYes"}},
                 Step::KnownTaxon,
                 NavResult::Forward},
        // Only one infraspecific rank in the work
        StepCase{"RelOrderVar_SkippedWithoutVar",
                 6,
                 Step::RelOrderVar,
                 {},
                 Step::KnownTaxon,
                 NavResult::Forward,
                 "pass"},
        StepCase{"RelOrderVar_Back",
                 6,
                 Step::RelOrderVar,
                 {{"frmRelOrderVar", "cmdBack"}},
                 Step::Homonymy,
                 NavResult::Back,
                 "var"},
        StepCase{"RelOrderVar_Again",
                 6,
                 Step::RelOrderVar,
                 {{"frmRelOrderVar", "cmdNo"}, {"frmIncorrect", "cmdBack"}},
                 Step::RelOrderVar,
                 NavResult::Again,
                 "var"},
        StepCase{"RelOrderVar_Fail",
                 6,
                 Step::RelOrderVar,
                 {{"frmRelOrderVar", "cmdNo"}, {"frmIncorrect", "cmdNewName"}},
                 Step::Restart,
                 NavResult::Forward,
                 "var"},
        StepCase{"RelOrderVar_Pass",
                 6,
                 Step::RelOrderVar,
                 {{"frmRelOrderVar", "cmdYes"}},
                 Step::KnownTaxon,
                 NavResult::Forward,
                 "var"},
        // Known taxon: Back by kind
        StepCase{"KnownTaxon_Back_Family",
                 1,
                 Step::KnownTaxon,
                 {{"frmKnownTaxon", "cmdBack"}},
                 Step::Homonymy,
                 NavResult::Back},
        StepCase{"KnownTaxon_Back_SubdivisionOfFamily",
                 2,
                 Step::KnownTaxon,
                 {{"frmKnownTaxon", "cmdBack"}},
                 Step::DescRank,
                 NavResult::Back},
        StepCase{"KnownTaxon_Back_Genus",
                 3,
                 Step::KnownTaxon,
                 {{"frmKnownTaxon", "cmdBack"}},
                 Step::Homonymy,
                 NavResult::Back},
        StepCase{"KnownTaxon_Back_SubdivisionOfGenus",
                 4,
                 Step::KnownTaxon,
                 {{"frmKnownTaxon", "cmdBack"}},
                 Step::DescRank,
                 NavResult::Back},
        StepCase{"KnownTaxon_Back_Species",
                 5,
                 Step::KnownTaxon,
                 {{"frmKnownTaxon", "cmdBack"}},
                 Step::CombLegit,
                 NavResult::Back},
        StepCase{"KnownTaxon_Back_SubdivisionOfSpecies",
                 6,
                 Step::KnownTaxon,
                 {{"frmKnownTaxon", "cmdBack"}},
                 Step::DescRank,
                 NavResult::Back},
        StepCase{"KnownTaxon_Back_HybridGenus",
                 7,
                 Step::KnownTaxon,
                 {{"frmKnownTaxon", "cmdBack"}},
                 Step::Homonymy,
                 NavResult::Back},
        StepCase{"KnownTaxon_Back_HybridSpecies",
                 8,
                 Step::KnownTaxon,
                 {{"frmKnownTaxon", "cmdBack"}},
                 Step::CombLegit,
                 NavResult::Back},
        StepCase{"KnownTaxon_Back_InfraspecificHybrid",
                 9,
                 Step::KnownTaxon,
                 {{"frmKnownTaxon", "cmdBack"}},
                 Step::DescRank,
                 NavResult::Back},
        StepCase{"KnownTaxon_Again",
                 1,
                 Step::KnownTaxon,
                 {{"frmKnownTaxon", "cmdNo"}, {"frmUncertainApp", "cmdBack"}},
                 Step::KnownTaxon,
                 NavResult::Again},
        StepCase{"KnownTaxon_Fail",
                 1,
                 Step::KnownTaxon,
                 {{"frmKnownTaxon", "cmdNo"}, {"frmUncertainApp", "cmdNewName"}},
                 Step::Restart,
                 NavResult::Forward},
        StepCase{"KnownTaxon_Pass",
                 7,
                 Step::KnownTaxon,
                 {{"frmKnownTaxon", "cmdYes"}},
                 Step::Priority,
                 NavResult::Forward},
        // Priority
        StepCase{"Priority_Back",
                 5,
                 Step::Priority,
                 {{"frmPriority", "cmdBack"}},
                 Step::KnownTaxon,
                 NavResult::Back},
        StepCase{"Priority_CorrectAgain",
                 5,
                 Step::Priority,
                 {{"frmPriority", "cmdYes"}, {"frmCorrect", "cmdBack"}},
                 Step::Priority,
                 NavResult::Again},
        StepCase{"Priority_IncorrectAgain",
                 5,
                 Step::Priority,
                 {{"frmPriority", "cmdNo"}, {"frmIncorrect", "cmdBack"}},
                 Step::Priority,
                 NavResult::Again},
        StepCase{"Priority_CorrectNewName",
                 5,
                 Step::Priority,
                 {{"frmPriority", "cmdYes"}, {"frmCorrect", "cmdNewName"}},
                 Step::Restart,
                 NavResult::Forward},
        StepCase{"Priority_IncorrectNewName",
                 2,
                 Step::Priority,
                 {{"frmPriority", "cmdNo"}, {"frmIncorrect", "cmdNewName"}},
                 Step::Restart,
                 NavResult::Forward}),
    [](const auto& info) { return std::string(info.param.name); });

// A stale "var" from an earlier name never brings up frmRelOrderVar once frmDescRank has
// been answered Yes.
TEST(Final, DescRankYesOverwritesAStaleVar) {
    // Kind 6 in 1880 is the setting in which frmRelOrderVar can come up, so a surviving "var"
    // would bring it here. The script expects frmKnownTaxon straight after the Yes, and any screen
    // in between makes runFrom report a failure.
    Harness h({{"frmCombLegit", "cmdYes"}, {"frmDescRank", "cmdYes"}, {"frmKnownTaxon", "stop"}});
    setKind(h.state, 6);
    h.state.PubYear = 1880;
    // Has to be set before the run, in place of an earlier name's No; the Yes on frmDescRank must
    // then write its own word over it.
    h.context.screen(ScreenId::frmDescRank).ScreenOutcome = "var";
    EXPECT_EQ(h.runFrom(Step::CombLegit), "") << describe(h);
}

// Exit on a verdict of the stage ends the program with no further screen.
TEST(Final, ExitOnPriorityVerdictEndsTheProgram) {
    // The script has no "stop": the run has to end by itself when cmdExit is pressed. Kind 1 keeps
    // it short, since it skips frmCombLegit and frmDescRank and begins at frmKnownTaxon; no year
    // is set because no rank question is asked.
    Harness h({{"frmKnownTaxon", "cmdYes"}, {"frmPriority", "cmdYes"}, {"frmCorrect", "cmdExit"}});
    setKind(h.state, 1);
    EXPECT_EQ(h.runFrom(Step::CombLegit), "") << describe(h);
    // An empty string from runFrom shows only that the script was followed, so the exit itself is
    // checked here.
    EXPECT_TRUE(h.host.exited());
}

}  // namespace
}  // namespace brelin::test
