/*
 * Plays scripted answers through the opening screens, from the title over the rank choice to the
 * year entry, and checks what the run leaves behind. Each script entry names the screen expected
 * next and then, separated by bars, the clicks, entries and checks to make there, so a script
 * fixes the order of screens too. State is preset on the harness before run(), whose empty result
 * means the script was followed; expectations on state and screen outcomes come after it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

// No option is clicked here, so the script checks how the rank screen first appears: species
// ticked and the note hidden.
TEST(Opening, TitleNextShowsRankWithSpeciesSelected) {
    Harness h({{"frmBotSplash", "cmdNext"}, {"frmRank", "optSpecies?ticked|lblNote?hidden|stop"}});
    EXPECT_EQ(h.run(), "") << describe(h);
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
}

TEST(Opening, ExitOnTitleEndsWithNoFurtherScreen) {
    Harness h({{"frmBotSplash", "cmdExit"}});
    EXPECT_EQ(h.run(), "") << describe(h);
    EXPECT_TRUE(h.host.exited());
    EXPECT_EQ(h.host.shown().size(), 1u);
}

// Genus is not the option ticked by default, so finding it ticked on the second visit shows that
// the choice was kept and not set up again.
TEST(Opening, BackOnRankShowsTitleAndSelectionIsKept) {
    Harness h({{"frmBotSplash", "cmdNext"},
               {"frmRank", "optGenus|cmdBack"},
               {"frmBotSplash", "cmdNext"},
               {"frmRank", "optGenus?ticked|stop"}});
    EXPECT_EQ(h.run(), "") << describe(h);
}

// The last visit touches no option before checking the note, so the note has to match the kept
// family selection as soon as the screen opens.
TEST(Opening, FamilyNoteFollowsTheSelection) {
    Harness h({{"frmBotSplash", "cmdNext"},
               {"frmRank", "optFamily|lblNote?shown|optGenus|lblNote?hidden|optFamily|cmdBack"},
               {"frmBotSplash", "cmdNext"},
               {"frmRank", "lblNote?shown|stop"}});
    EXPECT_EQ(h.run(), "") << describe(h);
}

struct RankCase {
    const char* option;
    int kind;
    const char* nameTerm;
    const char* parentTerm;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of RankCase.
void PrintTo(const RankCase& c, std::ostream* os) {
    *os << c.option;
}

class RankTable : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankTable, NextSetsKindAndTerms) {
    const RankCase& c = GetParam();
    Harness h({{"frmBotSplash", "cmdNext"},
               {"frmRank", std::string(c.option) + "|cmdNext"},
               {"frmPubTime", "stop"}});
    EXPECT_EQ(h.run(), "") << describe(h);
    EXPECT_EQ(h.state.RankKind, c.kind);
    EXPECT_EQ(h.state.NameTerm, c.nameTerm);
    EXPECT_EQ(h.state.ParentTerm, c.parentTerm);
}

// Terms alone cannot tell kinds apart: 4, 5 and 8 all expect epithet and genus. The kind number
// also names each test, and GoogleTest needs those names to be unique.
INSTANTIATE_TEST_SUITE_P(Kinds, RankTable,
                         ::testing::Values(RankCase{"optFamily", 1, "name", "family"},
                                           RankCase{"optSubdivisionFamily", 2, "name", "family"},
                                           RankCase{"optGenus", 3, "name", "species"},
                                           RankCase{"optSubdivisionGenus", 4, "epithet", "genus"},
                                           RankCase{"optSpecies", 5, "epithet", "genus"},
                                           RankCase{"optSubdivisionSpecies", 6, "epithet",
                                                    "species"},
                                           RankCase{"optHybridGenus", 7, "name", "species"},
                                           RankCase{"optHybridSpecies", 8, "epithet", "genus"},
                                           RankCase{"optInfraspecific", 9, "epithet", "species"}),
                         [](const auto& info) { return kindName(info.param.kind); });

TEST(Opening, BackOnYearShowsRankAndRestartClearsExactlyTheFourFlags) {
    Harness h({{"frmBotSplash", "cmdNext"},
               {"frmRank", "optGenus|cmdNext"},
               {"frmPubTime", "cmdBack"},
               {"frmRank", "stop"}});
    // The four flags start true because a flag that was already false could not show that the run
    // clears it. The values set after them must survive.
    h.state.RankMisplaced = h.state.IsSuperfluous = h.state.InfraEpithetFailed = true;
    h.state.CheckEnded = true;
    h.state.IsOriginalName = true;
    h.state.ArticleRef = "11";
    h.state.PubYear = 1900;
    EXPECT_EQ(h.run(), "") << describe(h);
    EXPECT_FALSE(h.state.RankMisplaced);
    EXPECT_FALSE(h.state.IsSuperfluous);
    EXPECT_FALSE(h.state.InfraEpithetFailed);
    EXPECT_FALSE(h.state.CheckEnded);
    EXPECT_TRUE(h.state.IsOriginalName);
    EXPECT_EQ(h.state.ArticleRef, "11");
    EXPECT_EQ(h.state.PubYear, 1900);
    EXPECT_EQ(h.state.RankKind, 3);
}

// Year entries on the year screen, with the clock at 2026.
struct YearCase {
    const char* entry;
    const char* message;  // empty: passes
    int pubYear;          // PubYear afterwards (kept at 1900 when it cannot be stored)
};

void PrintTo(const YearCase& c, std::ostream* os) {
    *os << '"' << c.entry << '"';
}

class YearScreen : public ::testing::TestWithParam<YearCase> {};

TEST_P(YearScreen, ChecksInOrder) {
    const YearCase& c = GetParam();
    std::vector<Answer> road = {{"frmBotSplash", "cmdNext"},
                                {"frmRank", "optHybridGenus|cmdNext"},
                                {"frmPubTime", std::string("txtPubTime=") + c.entry + "|cmdNext"}};
    // An empty message means the entry passes. A refusal must show the message and then the year
    // screen again with its field emptied.
    if (*c.message) {
        road.push_back({"Message", c.message});
        road.push_back({"frmPubTime", "txtPubTime?=|stop"});
    } else {
        road.push_back({"*", "stop"});  // the check goes on past the year screen
    }
    Harness h(road, 2026);
    // The preset tells a stored entry from one that was not: 2027 is refused yet ends up in
    // PubYear, while abc leaves 1900.
    h.state.PubYear = 1900;
    EXPECT_EQ(h.run(), "") << describe(h);
    EXPECT_EQ(h.state.PubYear, c.pubYear);
    EXPECT_EQ(h.context.screen(ScreenId::frmPubTime).ScreenOutcome, *c.message ? "fail" : "pass");
}

// Fractions are rounded before the range check: 1752.5 becomes 1752 and is refused, 1752.6 becomes
// 1753 and passes. 32767 and -32768 are the limits of a signed 16-bit value; one step beyond them
// the entry still gets its range message, but PubYear keeps 1900.
INSTANTIATE_TEST_SUITE_P(
    Entries, YearScreen,
    ::testing::Values(
        YearCase{"", "Year should be 4 digits. Try again", 1900},
        YearCase{"abc", "Year should be 4 digits. Try again", 1900},
        YearCase{"1.98e3", "Year should be 4 digits. Try again", 1900},
        YearCase{"1752", "Names before 1753 are inadmissable", 1752}, YearCase{"1753", "", 1753},
        YearCase{"2026", "", 2026}, YearCase{"2027", "Date in future!", 2027},
        YearCase{"20000", "Date in future!", 20000},
        YearCase{"-1800", "Names before 1753 are inadmissable", -1800},
        YearCase{"17", "Names before 1753 are inadmissable", 17}, YearCase{"1800.4", "", 1800},
        YearCase{"1752.5", "Names before 1753 are inadmissable", 1752},
        YearCase{"1752.6", "", 1753}, YearCase{"  1980  ", "", 1980},
        YearCase{"32767", "Date in future!", 32767}, YearCase{"32768", "Date in future!", 1900},
        YearCase{"-32768", "Names before 1753 are inadmissable", -32768},
        YearCase{"-32769", "Names before 1753 are inadmissable", 1900}),
    [](const auto& info) {
        const YearCase& c = info.param;
        std::string entry = caseName(c.entry);
        // The sign is spelled out because GoogleTest accepts only letters, digits and underscores
        // in these names.
        if (c.entry[0] == '-') entry = "minus" + entry;
        if (entry.empty()) entry = "empty";
        const std::string message = c.message;
        if (message.empty()) return entry + "_accepted";
        if (message == "Date in future!") return entry + "_in_the_future";
        if (message == "Names before 1753 are inadmissable") return entry + "_too_early";
        return entry + "_not_a_year";
    });

TEST(Opening, CurrentYearIsReadAtEachCheck) {
    Harness h({{"frmBotSplash", "cmdNext"},
               {"frmRank", "optHybridGenus|cmdNext"},
               {"frmPubTime", "txtPubTime=2027|cmdNext"},
               {"Message", "Date in future!"},
               {"frmPubTime", "txtPubTime=2027|cmdNext"},
               {"*", "stop"}});
    int calls = 0;
    // The first reading gives 2026 and later ones 2027, so the same entry is refused once and then
    // accepted. A year cached from the first check would refuse it twice. The counter is captured
    // by reference and must stay alive during the run.
    h.context.clock = [&calls] { return calls++ == 0 ? 2026 : 2027; };
    EXPECT_EQ(h.run(), "") << describe(h);
}

TEST(Opening, RefusedYearThenBackLeadsToRank) {
    Harness h({{"frmBotSplash", "cmdNext"},
               {"frmRank", "cmdNext"},
               {"frmPubTime", "txtPubTime=1700|cmdNext"},
               {"Message", "Names before 1753 are inadmissable"},
               {"frmPubTime", "cmdBack"},
               {"frmRank", "stop"}});
    EXPECT_EQ(h.run(), "") << describe(h);
    // Going back does not wipe the outcome of the refused check.
    EXPECT_EQ(h.context.screen(ScreenId::frmPubTime).ScreenOutcome, "fail");
}

}  // namespace
}  // namespace brelin::test
