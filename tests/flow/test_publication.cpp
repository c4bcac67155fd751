/*
 * Checks the publication and acceptance questions and where their answers lead, for nine kinds of
 * name. There are two ways of driving: runFrom follows the flow from a given step across screens
 * until the script is done, while runMainStep and stepAlone run a single step and look at the step
 * it returns. Both start in mid-flow, so a test sets RankKind, and usually PubYear, itself instead
 * of walking through the earlier screens. The kind decides the reference shown on acceptance and
 * the step that follows it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

// Runs one step on its own and says where it leads; the script must be used up exactly.
Step stepAlone(Harness& h, Step step) {
    const Step next = runMainStep(h.context, step);
    // Both checks are needed: the first catches a script that went wrong, the second answers that
    // were left unused. They are EXPECT and not ASSERT because the ASSERT macros cannot be used in
    // a function that returns a value.
    EXPECT_EQ(h.host.failure(), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
    return next;
}

// Each kind of name with what the stage does for it, written out rather than computed.
struct KindCase {
    int kind;
    const char* acceptanceRef;  // the reference the acceptance question shows
    Step backOnPublication;     // a family and a hybrid genus see no type-repetition screen
    Step afterAcceptance;       // a hybrid genus has no valid-publication stage
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << "kind " << c.kind;
}

class PublicationEveryKind : public ::testing::TestWithParam<KindCase> {};

// A No must carry the acceptance reference on to the verdict, so kind 7 sees H9.1 in both places.
// New name then leads straight to the rank screen, not through the title.
TEST_P(PublicationEveryKind, NoOnAcceptanceShowsInvalidWithTheKindsReferenceAndNewNameRestarts) {
    const KindCase& c = GetParam();
    const std::string ref = c.acceptanceRef;
    Harness h({{"frmPub", "?ref=29, 30, 31|cmdNext"},
               {"frmAuthAccept", "?ref=" + ref + "|cmdNo"},
               {"frmInvalid", "txtArt?=" + ref + "|cmdNewName"},
               {"frmRank", "stop"}});
    h.state.RankKind = static_cast<std::int16_t>(c.kind);
    h.state.PubYear = 1980;
    h.state.ArticleRef = "35.1";  // what the stage before left
    EXPECT_EQ(h.runFrom(Step::Publication), "") << describe(h);
    EXPECT_EQ(h.context.screen(ScreenId::frmAuthAccept).ScreenOutcome, "fail");
}

// Unticking chk1 alone is enough to fail. The verdict shows the publication reference whatever the
// kind, since acceptance was not reached.
TEST_P(PublicationEveryKind, FailOnPublicationShowsInvalidAndNewNameRestarts) {
    Harness h({{"frmPub", "?ref=29, 30, 31|-chk1|cmdNext"},
               {"frmInvalid", "txtArt?=29, 30, 31|cmdNewName"},
               {"frmRank", "stop"}});
    h.state.RankKind = static_cast<std::int16_t>(GetParam().kind);
    h.state.PubYear = 1980;
    EXPECT_EQ(h.runFrom(Step::Publication), "") << describe(h);
    EXPECT_EQ(h.context.screen(ScreenId::frmPub).ScreenOutcome, "fail");
}

TEST_P(PublicationEveryKind, BackOnPublicationSkipsTypeRepetitionOnlyForFamilyAndHybridGenus) {
    const KindCase& c = GetParam();
    Harness h({{"frmPub", "cmdBack"}});
    h.state.RankKind = static_cast<std::int16_t>(c.kind);
    h.state.PubYear = 1980;
    // The script ends with Back, so the target is read from the returned step and its screen is
    // not opened.
    EXPECT_EQ(stepAlone(h, Step::Publication), c.backOnPublication);
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
}

TEST_P(PublicationEveryKind, BackOnAcceptanceLeadsToPublication) {
    Harness h({{"frmAuthAccept", "cmdBack"}});
    h.state.RankKind = static_cast<std::int16_t>(GetParam().kind);
    h.state.PubYear = 1980;
    EXPECT_EQ(stepAlone(h, Step::Acceptance), Step::Publication);
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
}

TEST_P(PublicationEveryKind, PassingBothLeadsToValidPublicationOrForAHybridGenusToHomonymy) {
    const KindCase& c = GetParam();
    Harness h({{"frmPub", "cmdNext"}, {"frmAuthAccept", "cmdYes"}});
    h.state.RankKind = static_cast<std::int16_t>(c.kind);
    h.state.PubYear = 1980;
    // Called directly because stepAlone demands a used-up script, and the acceptance answer is
    // still waiting here.
    EXPECT_EQ(runMainStep(h.context, Step::Publication), Step::Acceptance);
    EXPECT_EQ(stepAlone(h, Step::Acceptance), c.afterAcceptance);
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    EXPECT_EQ(h.state.ArticleRef, c.acceptanceRef);
}

// Reference and route do not vary together. Kinds 7, 8 and 9 share H9.1, but only 7 goes on to
// homonymy; kinds 1 and 7 both go back to the name form, yet 1 has the reference 36.1, 36.2.
// Deriving one column from another would break on kinds 1, 8 or 9.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PublicationEveryKind,
    ::testing::Values(KindCase{1, "36.1, 36.2", Step::NameForm, Step::ValidPublication},
                      KindCase{2, "36.1, 36.2", Step::TypeRepetition, Step::ValidPublication},
                      KindCase{3, "36.1, 36.2", Step::TypeRepetition, Step::ValidPublication},
                      KindCase{4, "36.1, 36.2", Step::TypeRepetition, Step::ValidPublication},
                      KindCase{5, "36.1, 36.2", Step::TypeRepetition, Step::ValidPublication},
                      KindCase{6, "36.1, 36.2", Step::TypeRepetition, Step::ValidPublication},
                      KindCase{7, "H9.1", Step::NameForm, Step::Homonymy},
                      KindCase{8, "H9.1", Step::TypeRepetition, Step::ValidPublication},
                      KindCase{9, "H9.1", Step::TypeRepetition, Step::ValidPublication}),
    [](const auto& info) { return kindName(info.param.kind); });

TEST(PublicationStage, SpeciesPassingBothMeetsTheKindOfNameQuestion) {
    Harness h({{"frmPub", "?ref=29, 30, 31|cmdNext"},
               {"frmAuthAccept", "?ref=36.1, 36.2|cmdYes"},
               {"frmKindOfName", "stop"}});
    h.state.RankKind = 5;
    h.state.PubYear = 1980;
    EXPECT_EQ(h.runFrom(Step::Publication), "") << describe(h);
}

// With the year 2015, ticking chk3 passes the question even though chk1 and chk2 stay unticked
// from the first showing.
TEST(PublicationStage, VerdictBackOnPublicationAsksItAgainWithTheTicksKeptButElectronicCleared) {
    Harness h(
        {{"frmPub", "-chk1|-chk2|chk3?enabled|cmdNext"},
         {"frmInvalid", "cmdBack"},
         {"frmPub", "?ref=29, 30, 31|chk1?unticked|chk2?unticked|chk3?unticked|+chk3|cmdNext"},
         {"frmAuthAccept", "stop"}});
    h.state.RankKind = 5;
    h.state.PubYear = 2015;
    EXPECT_EQ(h.runFrom(Step::Publication), "") << describe(h);
    // The second showing replaces the fail recorded by the first.
    EXPECT_EQ(h.context.screen(ScreenId::frmPub).ScreenOutcome, "pass");
}

// Back on the verdict returns to the question that caused it, here acceptance, so publication is
// not asked a second time.
TEST(PublicationStage, VerdictBackOnAcceptanceAsksItAgainWithItsReference) {
    Harness h({{"frmPub", "cmdNext"},
               {"frmAuthAccept", "cmdNo"},
               {"frmInvalid", "txtArt?=H9.1|cmdBack"},
               {"frmAuthAccept", "?ref=H9.1|cmdYes"},
               {"frmKindOfName", "stop"}});
    h.state.RankKind = 9;
    h.state.PubYear = 1980;
    EXPECT_EQ(h.runFrom(Step::Publication), "") << describe(h);
}

// Each block builds its own harness so that no script, state or screen outcome carries over. Back
// on the verdict makes a step return itself, to be run again, and New name makes it return
// Restart. The value Again keeps such a repeat apart from an ordinary Back to an earlier step.
TEST(PublicationStage, VerdictSeenFromTheStepsReturnsAgainAndRestart) {
    {
        // Only chk2 is unticked here and only chk1 in the last block: for 1980, either one missing
        // fails the question.
        Harness h({{"frmPub", "-chk2|cmdNext"}, {"frmInvalid", "cmdBack"}});
        h.state.RankKind = 3;
        h.state.PubYear = 1980;
        EXPECT_EQ(stepAlone(h, Step::Publication), Step::Publication);
        EXPECT_EQ(h.state.NavResult, NavResult::Again);
    }
    {
        Harness h({{"frmAuthAccept", "cmdNo"}, {"frmInvalid", "cmdBack"}});
        h.state.RankKind = 3;
        EXPECT_EQ(stepAlone(h, Step::Acceptance), Step::Acceptance);
    }
    {
        Harness h({{"frmAuthAccept", "cmdNo"}, {"frmInvalid", "cmdNewName"}});
        h.state.RankKind = 7;
        EXPECT_EQ(stepAlone(h, Step::Acceptance), Step::Restart);
        EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    }
    {
        Harness h({{"frmPub", "-chk1|cmdNext"}, {"frmInvalid", "cmdNewName"}});
        h.state.RankKind = 7;
        EXPECT_EQ(stepAlone(h, Step::Publication), Step::Restart);
        EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    }
}

TEST(PublicationStage, AcceptanceReferenceIsChosenAfreshAfterBackToPublication) {
    // Publication sets its own reference on the way back; acceptance must set the hybrid
    // reference again.
    Harness h({{"frmPub", "cmdNext"},
               {"frmAuthAccept", "?ref=H9.1|cmdBack"},
               {"frmPub", "?ref=29, 30, 31|cmdNext"},
               {"frmAuthAccept", "?ref=H9.1|cmdNo"},
               {"frmInvalid", "txtArt?=H9.1|cmdNewName"},
               {"frmRank", "stop"}});
    h.state.RankKind = 8;
    h.state.PubYear = 1980;
    EXPECT_EQ(h.runFrom(Step::Publication), "") << describe(h);
}

// One harness serves both showings and only RankKind changes in between: 8 gives H9.1, then 6
// gives 36.1, 36.2. The reference therefore has to be chosen on each run of the step. The first
// call bypasses stepAlone because the second answer is still unused.
TEST(PublicationStage, AcceptanceFollowsAKindChangedBetweenShowings) {
    Harness h(
        {{"frmAuthAccept", "?ref=H9.1|cmdBack"}, {"frmAuthAccept", "?ref=36.1, 36.2|cmdBack"}});
    h.state.RankKind = 8;
    EXPECT_EQ(runMainStep(h.context, Step::Acceptance), Step::Publication);
    h.state.RankKind = 6;
    EXPECT_EQ(stepAlone(h, Step::Acceptance), Step::Publication);
}

// The way back crosses two stages, and acceptance must show its own reference again after the
// later stage has been opened.
TEST(PublicationStage, BackFromValidPublicationReachesAcceptanceAgain) {
    Harness h({{"frmPub", "cmdNext"},
               {"frmAuthAccept", "cmdYes"},
               {"frmKindOfName", "cmdBack"},
               {"frmAuthAccept", "?ref=36.1, 36.2|cmdBack"},
               {"frmPub", "stop"}});
    h.state.RankKind = 4;
    h.state.PubYear = 1980;
    EXPECT_EQ(h.runFrom(Step::Publication), "") << describe(h);
}

// The question opens with chk1 and chk2 already ticked, which is why other scripts can pass it
// with a bare cmdNext.
TEST(PublicationStage, FirstShowingPassesAtOnce) {
    Harness h({{"frmPub", "chk1?ticked|chk2?ticked|chk3?unticked|cmdNext"}});
    h.state.RankKind = 5;
    h.state.PubYear = 1800;
    EXPECT_EQ(stepAlone(h, Step::Publication), Step::Acceptance);
    EXPECT_EQ(h.context.screen(ScreenId::frmPub).ScreenOutcome, "pass");
}

}  // namespace
}  // namespace brelin::test
