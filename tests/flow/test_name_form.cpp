#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "frm_illegit.h"
#include "frm_incorrect.h"
#include "frm_invalid.h"
#include "screen_groups.h"
#include "scripted_host.h"

namespace brelin {

// Readable steps in failure messages.
static void PrintTo(Step step, std::ostream* os) {
    static const std::pair<Step, const char*> names[] = {{Step::Year, "Year"},
                                                         {Step::RelativeOrder, "RelativeOrder"},
                                                         {Step::NameForm, "NameForm"},
                                                         {Step::TypeRepetition, "TypeRepetition"},
                                                         {Step::Restart, "Restart"}};
    for (const auto& [known, name] : names) {
        if (known == step) {
            *os << name;
            return;
        }
    }
    *os << "Step " << static_cast<int>(step);
}

namespace test {
namespace {

// The main loop's name-form step, run again while it says Again: where the loop goes once
// the stage is left, without entering any other stage.
Step leaveNameForm(Context& context) {
    Step step = Step::NameForm;
    do {
        step = runMainStep(context, step);
    } while (step == Step::NameForm && !context.host.ended());
    return step;
}

// A verdict with the reference its box shows, left by one of its buttons.
Answer verdict(const std::string& screen, const std::string& ref, const std::string& button) {
    const std::string box = screen == "frmIllegit" ? "txtArticle" : "txtArt";
    return {screen, "?ref=" + ref + "|" + box + "?=" + ref + "|" + button};
}

struct Road {
    std::string name;
    int kind;
    std::vector<Answer> script;
    Step next;  // where the main loop goes after the stage
    bool infraFailed = false;
};

void PrintTo(const Road& road, std::ostream* os) {
    *os << road.name;
}

std::vector<Road> roads() {
    std::vector<Road> r = {
        // Family and subdivision of a family.
        {"FamilyYes",
         1,
         {{"frmNameOfFamLegit", "?ref=18.1|lblQuery2?shown|cmdYes"}},
         Step::TypeRepetition},
        {"FamilyBack", 1, {{"frmNameOfFamLegit", "cmdBack"}}, Step::Year},
        {"FamilyIllegitimateGenus",
         1,
         {{"frmNameOfFamLegit", "cmdNo"},
          {"frmNameOfFamInval", "opt1?ticked|cmdNext"},
          verdict("frmIllegit", "18.3", "cmdNewName")},
         Step::Restart},
        {"FamilyInvalidName",
         1,
         {{"frmNameOfFamLegit", "cmdNo"},
          {"frmNameOfFamInval", "opt2|cmdNext"},
          verdict("frmInvalid", "18.1", "cmdNewName")},
         Step::Restart},
        {"FamilyVerdictBackAsksTheFollowUpAgainWithItsOption",
         1,
         {{"frmNameOfFamLegit", "cmdNo"},
          {"frmNameOfFamInval", "cmdNext"},
          verdict("frmIllegit", "18.3", "cmdBack"),
          {"frmNameOfFamInval", "opt1?ticked|opt2|cmdNext"},
          verdict("frmInvalid", "18.1", "cmdBack"),
          {"frmNameOfFamInval", "opt2?ticked|opt1?unticked|cmdNext"},
          verdict("frmInvalid", "18.1", "cmdNewName")},
         Step::Restart},
        {"FamilyFollowUpBackShowsTheQuestionWithItsReference",
         1,
         {{"frmNameOfFamLegit", "cmdNo"},
          {"frmNameOfFamInval", "cmdNext"},
          verdict("frmIllegit", "18.3", "cmdBack"),
          {"frmNameOfFamInval", "cmdBack"},
          {"frmNameOfFamLegit", "?ref=18.1|cmdBack"}},
         Step::Year},
        {"FamilyFollowUpBackThenYes",
         1,
         {{"frmNameOfFamLegit", "cmdNo"},
          {"frmNameOfFamInval", "cmdBack"},
          {"frmNameOfFamLegit", "?ref=18.1|cmdYes"}},
         Step::TypeRepetition},
        {"SubdivisionOfFamilyYes",
         2,
         {{"frmNameOfFamLegit", "?ref=18.1|lblQuery2?hidden|lblnote3?shown|cmdYes"}},
         Step::TypeRepetition},
        {"SubdivisionOfFamilyBack", 2, {{"frmNameOfFamLegit", "cmdBack"}}, Step::RelativeOrder},
        {"SubdivisionOfFamilyIllegitimateGenus",
         2,
         {{"frmNameOfFamLegit", "cmdNo"},
          {"frmNameOfFamInval", "cmdNext"},
          verdict("frmIllegit", "19.6", "cmdNewName")},
         Step::Restart},
        {"SubdivisionOfFamilyInvalidName",
         2,
         {{"frmNameOfFamLegit", "cmdNo"},
          {"frmNameOfFamInval", "opt2|cmdNext"},
          verdict("frmInvalid", "18.1", "cmdNewName")},
         Step::Restart},
        {"SubdivisionOfFamilyFollowUpBackThenBack",
         2,
         {{"frmNameOfFamLegit", "cmdNo"},
          {"frmNameOfFamInval", "cmdBack"},
          {"frmNameOfFamLegit", "?ref=18.1|cmdBack"}},
         Step::RelativeOrder},

        // Genus.
        {"GenusNoTick", 3, {{"frmNameOfGenus", "?ref=20|cmdNext"}}, Step::TypeRepetition},
        {"GenusBack", 3, {{"frmNameOfGenus", "cmdBack"}}, Step::Year},
        {"GenusVerdictBackKeepsTheTicks",
         3,
         {{"frmNameOfGenus", "+chk1|+chk4|cmdNext"},
          verdict("frmInvalid", "20", "cmdBack"),
          {"frmNameOfGenus", "?ref=20|chk1?ticked|chk4?ticked|chk2?unticked|-chk1|-chk4|cmdNext"}},
         Step::TypeRepetition},
        {"GenusVerdictBackThenBack",
         3,
         {{"frmNameOfGenus", "+chk3|cmdNext"},
          verdict("frmInvalid", "20", "cmdBack"),
          {"frmNameOfGenus", "chk3?ticked|cmdBack"}},
         Step::Year},
        {"GenusNotes",
         3,
         {{"frmNameOfGenus", "+chk2|cmdHelp|chk2?ticked|-chk2|cmdNext"},
          {"frmOrthHelp", "lblGen?shown|lblSubgen?hidden|cmdCancel"}},
         Step::TypeRepetition},

        // Subdivision of a genus: Yes is the failing answer.
        {"SubgenusYes",
         4,
         {{"frmNameOfSubgen", "?ref=21.3|cmdYes"}, verdict("frmInvalid", "21.3", "cmdNewName")},
         Step::Restart},
        {"SubgenusVerdictBackThenNo",
         4,
         {{"frmNameOfSubgen", "cmdYes"},
          verdict("frmInvalid", "21.3", "cmdBack"),
          {"frmNameOfSubgen", "?ref=21.3|cmdNo"}},
         Step::TypeRepetition},
        {"SubgenusNo", 4, {{"frmNameOfSubgen", "?ref=21.3|cmdNo"}}, Step::TypeRepetition},
        {"SubgenusBack", 4, {{"frmNameOfSubgen", "cmdBack"}}, Step::RelativeOrder},
        {"SubgenusNotes",
         4,
         {{"frmNameOfSubgen", "cmdHelp|cmdNo"},
          {"frmOrthHelp", "lblGen?hidden|lblSubgen?shown|cmdCancel"}},
         Step::TypeRepetition},

        // Species.
        {"SpeciesNoTick", 5, {{"frmNameOfSp", "?ref=23|cmdNext"}}, Step::TypeRepetition},
        {"SpeciesBack", 5, {{"frmNameOfSp", "cmdBack"}}, Step::Year},
        {"SpeciesVerdictBackKeepsTheTicks",
         5,
         {{"frmNameOfSp", "+chk2|+chk3|cmdNext"},
          verdict("frmInvalid", "23", "cmdBack"),
          {"frmNameOfSp", "?ref=23|chk1?unticked|chk2?ticked|chk3?ticked|-chk3|cmdNext"},
          verdict("frmInvalid", "23", "cmdNewName")},
         Step::Restart},
        {"SpeciesNotes",
         5,
         {{"frmNameOfSp", "+chk1|cmdHelp|chk1?ticked|-chk1|cmdNext"},
          {"frmOrthSpHelp", "cmdCancel"}},
         Step::TypeRepetition},

        // Subdivision of a species: a failed epithet opens no verdict and the check goes on.
        {"InfraspecificYes",
         6,
         {{"frmNameOfInfrasp", "?ref=24|cmdYes"}},
         Step::TypeRepetition,
         true},
        {"InfraspecificNo", 6, {{"frmNameOfInfrasp", "?ref=24|cmdNo"}}, Step::TypeRepetition},
        {"InfraspecificBack", 6, {{"frmNameOfInfrasp", "cmdBack"}}, Step::RelativeOrder},
        {"InfraspecificNotes",
         6,
         {{"frmNameOfInfrasp", "cmdHelp|cmdYes"}, {"frmOrthSpHelp", "cmdCancel"}},
         Step::TypeRepetition,
         true},

        // Hybrid genus or subdivision.
        {"HybridGenusAllYes",
         7,
         {{"frmNameOfHybGen", "?ref=H9|cmdYes"},
          {"frmNameOfHybGenRight", "?ref=H9.1|cmdYes"},
          {"frmNameOfHybGenCorrect", "?ref=H8.1|cmdYes"}},
         Step::TypeRepetition},
        {"HybridGenusParentsNotStated",
         7,
         {{"frmNameOfHybGen", "cmdNo"}, verdict("frmInvalid", "H9", "cmdNewName")},
         Step::Restart},
        {"HybridGenusWronglyFormed",
         7,
         {{"frmNameOfHybGen", "cmdYes"},
          {"frmNameOfHybGenRight", "cmdNo"},
          verdict("frmInvalid", "H9.1", "cmdNewName")},
         Step::Restart},
        {"HybridGenusParentNamesIncorrect",
         7,
         {{"frmNameOfHybGen", "cmdYes"},
          {"frmNameOfHybGenRight", "cmdYes"},
          {"frmNameOfHybGenCorrect", "cmdNo"},
          verdict("frmIncorrect", "H8.1", "cmdNewName")},
         Step::Restart},
        {"HybridGenusBack", 7, {{"frmNameOfHybGen", "cmdBack"}}, Step::Year},
        {"HybridGenusBackThroughTheSeries",
         7,
         {{"frmNameOfHybGen", "cmdYes"},
          {"frmNameOfHybGenRight", "cmdBack"},
          {"frmNameOfHybGen", "?ref=H9|cmdYes"},
          {"frmNameOfHybGenRight", "cmdYes"},
          {"frmNameOfHybGenCorrect", "cmdBack"},
          {"frmNameOfHybGenRight", "?ref=H9.1|cmdBack"},
          {"frmNameOfHybGen", "?ref=H9|cmdBack"}},
         Step::Year},
        {"HybridGenusNoAfterComingBack",
         7,
         {{"frmNameOfHybGen", "cmdYes"},
          {"frmNameOfHybGenRight", "cmdYes"},
          {"frmNameOfHybGenCorrect", "cmdBack"},
          {"frmNameOfHybGenRight", "cmdNo"},
          verdict("frmInvalid", "H9.1", "cmdNewName")},
         Step::Restart},
        {"HybridGenusEveryVerdictBackAsksAgain",
         7,
         {{"frmNameOfHybGen", "cmdNo"},
          verdict("frmInvalid", "H9", "cmdBack"),
          {"frmNameOfHybGen", "?ref=H9|cmdYes"},
          {"frmNameOfHybGenRight", "cmdNo"},
          verdict("frmInvalid", "H9.1", "cmdBack"),
          {"frmNameOfHybGenRight", "?ref=H9.1|cmdYes"},
          {"frmNameOfHybGenCorrect", "cmdNo"},
          verdict("frmIncorrect", "H8.1", "cmdBack"),
          {"frmNameOfHybGenCorrect", "?ref=H8.1|cmdYes"}},
         Step::TypeRepetition},
        {"HybridGenusNotes",
         7,
         {{"frmNameOfHybGen", "cmdYes"},
          {"frmNameOfHybGenRight", "cmdHelp|?ref=H9.1|cmdYes"},
          {"frmHybGenHelp", "cmdCancel"},
          {"frmNameOfHybGenCorrect", "cmdYes"}},
         Step::TypeRepetition},

        // Hybrid species.
        {"HybridSpeciesAllYes",
         8,
         {{"frmHybParent", "?ref=H3.2|lblNoParent?hidden|cmdYes"},
          {"frmNameOfHybSp", "?ref=H10|cmdYes"},
          {"frmHybRank", "?ref=H5|cmdYes"}},
         Step::TypeRepetition},
        {"HybridSpeciesNoParent",
         8,
         {{"frmHybParent", "cmdNo"}, verdict("frmInvalid", "H3.2", "cmdNewName")},
         Step::Restart},
        {"HybridSpeciesWronglyFormed",
         8,
         {{"frmHybParent", "cmdYes"},
          {"frmNameOfHybSp", "cmdNo"},
          verdict("frmInvalid", "H10", "cmdNewName")},
         Step::Restart},
        {"HybridSpeciesWrongRank",
         8,
         {{"frmHybParent", "cmdYes"},
          {"frmNameOfHybSp", "cmdYes"},
          {"frmHybRank", "cmdNo"},
          verdict("frmInvalid", "H5", "cmdNewName")},
         Step::Restart},
        {"HybridSpeciesNoAfterComingBackFromRank",
         8,
         {{"frmHybParent", "cmdYes"},
          {"frmNameOfHybSp", "cmdYes"},
          {"frmHybRank", "cmdBack"},
          {"frmNameOfHybSp", "?ref=H10|cmdNo"},
          verdict("frmInvalid", "H10", "cmdNewName")},
         Step::Restart},
        {"HybridSpeciesBack", 8, {{"frmHybParent", "cmdBack"}}, Step::Year},
        {"HybridSpeciesBackThroughTheSeries",
         8,
         {{"frmHybParent", "cmdYes"},
          {"frmNameOfHybSp", "cmdBack"},
          {"frmHybParent", "?ref=H3.2|cmdYes"},
          {"frmNameOfHybSp", "cmdYes"},
          {"frmHybRank", "cmdBack"},
          {"frmNameOfHybSp", "cmdBack"},
          {"frmHybParent", "cmdBack"}},
         Step::Year},
        {"HybridSpeciesEveryVerdictBackAsksAgain",
         8,
         {{"frmHybParent", "cmdNo"},
          verdict("frmInvalid", "H3.2", "cmdBack"),
          {"frmHybParent", "?ref=H3.2|cmdYes"},
          {"frmNameOfHybSp", "cmdNo"},
          verdict("frmInvalid", "H10", "cmdBack"),
          {"frmNameOfHybSp", "?ref=H10|cmdYes"},
          {"frmHybRank", "cmdNo"},
          verdict("frmInvalid", "H5", "cmdBack"),
          {"frmHybRank", "?ref=H5|cmdYes"}},
         Step::TypeRepetition},
        {"HybridSpeciesNotes",
         8,
         {{"frmHybParent", "cmdYes"},
          {"frmNameOfHybSp", "cmdHelp|?ref=H10|cmdYes"},
          {"frmHybSpHelp", "cmdCancel"},
          {"frmHybRank", "cmdYes"}},
         Step::TypeRepetition},

        // Infraspecific hybrid: no known parent ("var") skips the other two questions.
        {"InfraspecificHybridNoParent",
         9,
         {{"frmHybParent", "?ref=H3.2|lblNoParent?shown|cmdNo"}},
         Step::TypeRepetition},
        {"InfraspecificHybridBack", 9, {{"frmHybParent", "cmdBack"}}, Step::RelativeOrder},
        {"InfraspecificHybridAllYes",
         9,
         {{"frmHybParent", "cmdYes"},
          {"frmNameOfHybSp", "cmdYes"},
          {"frmHybRank", "?ref=H5|cmdYes"}},
         Step::TypeRepetition},
        {"InfraspecificHybridWronglyFormed",
         9,
         {{"frmHybParent", "cmdYes"},
          {"frmNameOfHybSp", "cmdNo"},
          verdict("frmInvalid", "H10", "cmdNewName")},
         Step::Restart},
        {"InfraspecificHybridBackThenNoParent",
         9,
         {{"frmHybParent", "cmdYes"},
          {"frmNameOfHybSp", "cmdBack"},
          {"frmHybParent", "?ref=H3.2|cmdNo"}},
         Step::TypeRepetition},
    };
    // Any single fault of a genus or a species is enough.
    for (const char* box : {"chk1", "chk2", "chk3", "chk4"}) {
        r.push_back({std::string("GenusTicked_") + box,
                     3,
                     {{"frmNameOfGenus", std::string("+") + box + "|cmdNext"},
                      verdict("frmInvalid", "20", "cmdNewName")},
                     Step::Restart});
    }
    for (const char* box : {"chk1", "chk2", "chk3"}) {
        r.push_back({std::string("SpeciesTicked_") + box,
                     5,
                     {{"frmNameOfSp", std::string("+") + box + "|cmdNext"},
                      verdict("frmInvalid", "23", "cmdNewName")},
                     Step::Restart});
    }
    return r;
}

class NameFormRoads : public ::testing::TestWithParam<Road> {};

TEST_P(NameFormRoads, EndWhereTheyShould) {
    const Road& road = GetParam();
    Harness h(road.script, 2026);
    h.state.RankKind = static_cast<std::int16_t>(road.kind);
    h.state.PubYear = 1980;
    h.state.ArticleRef = "none yet";
    const Step next = leaveNameForm(h.context);
    ASSERT_EQ(h.host.failure(), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
    EXPECT_EQ(next, road.next) << describe(h);
    EXPECT_EQ(h.state.CheckEnded, road.next == Step::Restart);
    const bool back = road.next == Step::Year || road.next == Step::RelativeOrder;
    EXPECT_EQ(h.state.NavResult, back ? NavResult::Back : NavResult::Forward);
    EXPECT_EQ(h.state.InfraEpithetFailed, road.infraFailed);
    EXPECT_FALSE(h.host.exited());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, NameFormRoads, ::testing::ValuesIn(roads()),
                         [](const auto& info) { return info.param.name; });

// The stage itself, called as the main loop calls it.
struct Return {
    const char* name;
    int kind;
    std::vector<Answer> script;
    NavResult nav;
    bool checkEnded;
};

void PrintTo(const Return& c, std::ostream* os) {
    *os << c.name;
}

class NameFormReturns : public ::testing::TestWithParam<Return> {};

TEST_P(NameFormReturns, StageLeavesItsResult) {
    const Return& c = GetParam();
    Harness h(c.script, 2026);
    h.state.RankKind = static_cast<std::int16_t>(c.kind);
    h.state.PubYear = 1980;
    runNameFormStage(h.context);
    ASSERT_EQ(h.host.failure(), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
    EXPECT_EQ(h.state.NavResult, c.nav);
    EXPECT_EQ(h.state.CheckEnded, c.checkEnded);
}

// A single question whose verdict is left by Back returns Again at once, without asking
// anew: the main loop does that.
INSTANTIATE_TEST_SUITE_P(
    SingleQuestions, NameFormReturns,
    ::testing::Values(
        Return{"GenusVerdictBack",
               3,
               {{"frmNameOfGenus", "+chk1|cmdNext"}, {"frmInvalid", "cmdBack"}},
               NavResult::Again,
               false},
        Return{"SubgenusVerdictBack",
               4,
               {{"frmNameOfSubgen", "cmdYes"}, {"frmInvalid", "cmdBack"}},
               NavResult::Again,
               false},
        Return{"SpeciesVerdictBack",
               5,
               {{"frmNameOfSp", "+chk3|cmdNext"}, {"frmInvalid", "cmdBack"}},
               NavResult::Again,
               false},
        Return{"GenusNewName",
               3,
               {{"frmNameOfGenus", "+chk2|cmdNext"}, {"frmInvalid", "cmdNewName"}},
               NavResult::Forward,
               true},
        Return{"SubgenusBack", 4, {{"frmNameOfSubgen", "cmdBack"}}, NavResult::Back, false},
        Return{"InfraspecificBack", 6, {{"frmNameOfInfrasp", "cmdBack"}}, NavResult::Back, false},
        Return{"FamilyVerdictBackStaysInTheStage",
               1,
               {{"frmNameOfFamLegit", "cmdNo"},
                {"frmNameOfFamInval", "cmdNext"},
                {"frmIllegit", "cmdBack"},
                {"frmNameOfFamInval", "cmdNext"},
                {"frmIllegit", "cmdNewName"}},
               NavResult::Forward,
               true},
        Return{"HybridVerdictBackStaysInTheStage",
               7,
               {{"frmNameOfHybGen", "cmdNo"},
                {"frmInvalid", "cmdBack"},
                {"frmNameOfHybGen", "cmdBack"}},
               NavResult::Back,
               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NameFormStage, KindOutsideTheTableShowsNothing) {
    for (std::int16_t kind : {0, 10, -1}) {
        Harness h;
        h.state.RankKind = kind;
        h.state.InfraEpithetFailed = true;
        runNameFormStage(h.context);
        EXPECT_TRUE(h.host.shown().empty()) << kind;
        EXPECT_FALSE(h.state.InfraEpithetFailed) << kind;
        EXPECT_FALSE(h.state.CheckEnded) << kind;
        EXPECT_EQ(h.state.NavResult, NavResult::Forward) << kind;
    }
}

TEST(NameFormStage, EveryStartClearsTheFailedEpithet) {
    Harness h({{"frmNameOfInfrasp", "cmdNo"}, {"frmNameOfGenus", "cmdNext"}});
    h.state.RankKind = 6;
    h.state.InfraEpithetFailed = true;
    runNameFormStage(h.context);
    EXPECT_FALSE(h.state.InfraEpithetFailed);
    h.state.RankKind = 3;
    h.state.InfraEpithetFailed = true;
    runNameFormStage(h.context);
    EXPECT_FALSE(h.state.InfraEpithetFailed);
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
}

// The user fails the epithet, goes on, backs into the stage from the type-repetition
// stage and answers differently: the flag follows the last answer.
TEST(NameFormStage, FailedEpithetIsClearedWhenTheUserBacksInAndPasses) {
    Harness h({{"frmNameOfInfrasp", "cmdYes"},
               {"frmNameOfInfrasp", "cmdNo"},
               {"frmNameOfInfrasp", "cmdYes"},
               {"frmNameOfInfrasp", "cmdBack"}});
    h.state.RankKind = 6;
    EXPECT_EQ(runMainStep(h.context, Step::NameForm), Step::TypeRepetition);
    EXPECT_TRUE(h.state.InfraEpithetFailed);
    EXPECT_FALSE(h.state.CheckEnded);
    EXPECT_EQ(runMainStep(h.context, Step::NameForm), Step::TypeRepetition);
    EXPECT_FALSE(h.state.InfraEpithetFailed);
    EXPECT_EQ(runMainStep(h.context, Step::NameForm), Step::TypeRepetition);
    EXPECT_TRUE(h.state.InfraEpithetFailed);
    EXPECT_EQ(runMainStep(h.context, Step::NameForm), Step::RelativeOrder);
    EXPECT_FALSE(h.state.InfraEpithetFailed);
    EXPECT_EQ(h.host.failure(), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u);
    EXPECT_EQ(h.context.screen(ScreenId::frmNameOfInfrasp).ScreenOutcome, "fail");
}

TEST(NameFormStage, TicksOfAGenusCarryOverToTheNextName) {
    Harness h({{"frmNameOfGenus", "+chk3|cmdNext"},
               {"frmInvalid", "cmdNewName"},
               {"frmNameOfGenus", "chk3?ticked|chk1?unticked|-chk3|cmdNext"}});
    h.state.RankKind = 3;
    h.state.PubYear = 1980;
    EXPECT_EQ(leaveNameForm(h.context), Step::Restart);
    h.state.CheckEnded = false;  // as the restart does
    EXPECT_EQ(leaveNameForm(h.context), Step::TypeRepetition);
    EXPECT_EQ(h.host.failure(), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u);
}

TEST(NameFormStage, ExitOnAVerdictEndsTheStageAtOnce) {
    Harness h({{"frmHybParent", "cmdYes"}, {"frmNameOfHybSp", "cmdNo"}, {"frmInvalid", "cmdExit"}});
    h.state.RankKind = 8;
    runNameFormStage(h.context);
    EXPECT_TRUE(h.host.exited());
    EXPECT_EQ(h.host.remaining(), 0u);
    EXPECT_EQ(h.host.shown().size(), 3u) << describe(h);
}

// Verdicts that scribble over the reference when they come up: the step that asks again
// after their Back must set its own reference anew.
template <class Verdict>
class Scribbling : public Verdict {
  public:
    using Verdict::Verdict;
    void activate() override {
        Verdict::activate();
        this->state().ArticleRef = "stale";
    }
};

std::unique_ptr<Screen> scribblingVerdicts(ScreenId id, Context& context) {
    switch (id) {
        case ScreenId::frmInvalid:
            return std::make_unique<Scribbling<frmInvalid>>(context);
        case ScreenId::frmIncorrect:
            return std::make_unique<Scribbling<frmIncorrect>>(context);
        case ScreenId::frmIllegit:
            return std::make_unique<Scribbling<frmIllegit>>(context);
        default:
            return makeScreen(id, context);
    }
}

struct Repeat {
    const char* name;
    int kind;
    std::vector<Answer> script;
};

void PrintTo(const Repeat& c, std::ostream* os) {
    *os << c.name;
}

class NameFormReferences : public ::testing::TestWithParam<Repeat> {};

TEST_P(NameFormReferences, AreSetAgainAtEveryShowing) {
    const Repeat& c = GetParam();
    ChecklistState state;
    ScriptedHost host(c.script);
    host.watch(state);
    Context context(state, host, scribblingVerdicts);
    state.RankKind = static_cast<std::int16_t>(c.kind);
    state.PubYear = 1980;
    leaveNameForm(context);
    EXPECT_EQ(host.failure(), "");
    EXPECT_EQ(host.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(AfterAgainAndBack, NameFormReferences,
                         ::testing::Values(Repeat{"Genus",
                                                  3,
                                                  {{"frmNameOfGenus", "+chk1|cmdNext"},
                                                   {"frmInvalid", "cmdBack"},
                                                   {"frmNameOfGenus", "?ref=20|-chk1|cmdNext"}}},
                                           Repeat{"Subgenus",
                                                  4,
                                                  {{"frmNameOfSubgen", "cmdYes"},
                                                   {"frmInvalid", "cmdBack"},
                                                   {"frmNameOfSubgen", "?ref=21.3|cmdNo"}}},
                                           Repeat{"Species",
                                                  5,
                                                  {{"frmNameOfSp", "+chk1|cmdNext"},
                                                   {"frmInvalid", "cmdBack"},
                                                   {"frmNameOfSp", "?ref=23|-chk1|cmdNext"}}},
                                           Repeat{"FamilyQuestionAfterTheFollowUpsBack",
                                                  1,
                                                  {{"frmNameOfFamLegit", "cmdNo"},
                                                   {"frmNameOfFamInval", "cmdNext"},
                                                   {"frmIllegit", "cmdBack"},
                                                   {"frmNameOfFamInval", "?ref=stale|cmdBack"},
                                                   {"frmNameOfFamLegit", "?ref=18.1|cmdYes"}}},
                                           Repeat{"HybridGenus",
                                                  7,
                                                  {{"frmNameOfHybGen", "cmdNo"},
                                                   {"frmInvalid", "cmdBack"},
                                                   {"frmNameOfHybGen", "?ref=H9|cmdYes"},
                                                   {"frmNameOfHybGenRight", "cmdNo"},
                                                   {"frmInvalid", "cmdBack"},
                                                   {"frmNameOfHybGenRight", "?ref=H9.1|cmdYes"},
                                                   {"frmNameOfHybGenCorrect", "cmdNo"},
                                                   {"frmIncorrect", "cmdBack"},
                                                   {"frmNameOfHybGenCorrect", "?ref=H8.1|cmdBack"},
                                                   {"frmNameOfHybGenRight", "?ref=H9.1|cmdBack"},
                                                   {"frmNameOfHybGen", "?ref=H9|cmdBack"}}},
                                           Repeat{"HybridSpecies",
                                                  8,
                                                  {{"frmHybParent", "cmdNo"},
                                                   {"frmInvalid", "cmdBack"},
                                                   {"frmHybParent", "?ref=H3.2|cmdYes"},
                                                   {"frmNameOfHybSp", "cmdNo"},
                                                   {"frmInvalid", "cmdBack"},
                                                   {"frmNameOfHybSp", "?ref=H10|cmdYes"},
                                                   {"frmHybRank", "cmdNo"},
                                                   {"frmInvalid", "cmdBack"},
                                                   {"frmHybRank", "?ref=H5|cmdBack"},
                                                   {"frmNameOfHybSp", "?ref=H10|cmdBack"},
                                                   {"frmHybParent", "?ref=H3.2|cmdBack"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
}  // namespace brelin
