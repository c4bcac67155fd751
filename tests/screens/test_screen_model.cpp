/*
 * Checks rules shared by all screens: how displayText turns runs of blanks into line breaks, and
 * how screen records are built, named and changed. The record tests go through a Harness, whose
 * context hands out the Screen for an id and whose script supplies the user's steps when show is
 * called.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "scripted_host.h"

namespace brelin::test {
namespace {

TEST(DisplayText, InteriorRunsOfFiveOrMoreBreakTheLine) {
    EXPECT_EQ(displayText("a    b"), "a    b");
    EXPECT_EQ(displayText("a     b"), "a\nb");
    EXPECT_EQ(displayText("a" + std::string(30, ' ') + "b  c"), "a\nb  c");
    // Leading and trailing runs are not interior: six blanks before the first word stay as an
    // indent, and the long run after the last word stays too.
    EXPECT_EQ(displayText("      Is the epithet"), "      Is the epithet");
    EXPECT_EQ(displayText("   x     y"), "   x\ny");
    EXPECT_EQ(displayText("ends.                       "), "ends.                       ");
    EXPECT_EQ(displayText(""), "");
    EXPECT_EQ(displayText(std::string(64, ' ') + "Is the name correctly formed?"),
              "\nIs the name correctly formed?");
    EXPECT_EQ(displayText(std::string(19, ' ') + "x"), std::string(19, ' ') + "x");
    // With no word after the run there is nothing to move down, so 25 blanks come back unchanged
    // although they exceed the twenty-blank limit.
    EXPECT_EQ(displayText(std::string(25, ' ')), std::string(25, ' '));
}

// The leading run that starts a text on its label's second line is twenty blanks or more:
// one blank fewer stays an indent, and any longer run still gives one line break.
TEST(DisplayText, LeadingRunsFromTwentyBlanksStartTheSecondLine) {
    const struct {
        std::size_t blanks;
        std::string shown;
    } rows[] = {
        {1, " Is it"},
        {18, std::string(18, ' ') + "Is it"},
        {19, std::string(19, ' ') + "Is it"},
        {20, "\nIs it"},
        {21, "\nIs it"},
        {40, "\nIs it"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(displayText(std::string(row.blanks, ' ') + "Is it"), row.shown)
            << row.blanks << " leading blanks";
}

TEST(ScreenModel, OptionsOfOneContainerAreExclusive) {
    Harness h({{"frmRank", "optGenus|cmdNext"}});
    EXPECT_EQ(h.show(ScreenId::frmRank), "");
    const Screen& s = h.context.screen(ScreenId::frmRank);
    int selected = 0;
    // Each ticked option adds 1, so a total of 1 shows that picking optGenus left no other option
    // ticked.
    for (const auto& c : s.controls()) selected += c.type == ControlType::Option && c.checked;
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(s.control("optGenus").checked);
}

TEST(ScreenModel, ScreensAreBuiltOnFirstUseOnly) {
    Harness h;
    EXPECT_FALSE(h.context.built(ScreenId::frmPriority));
    Screen& a = h.context.screen(ScreenId::frmRank);
    EXPECT_EQ(&a, &h.context.screen(ScreenId::frmRank));
    EXPECT_FALSE(h.context.built(ScreenId::frmPriority));
}

TEST(ScreenModel, EveryScreenHasARecordNamedAfterIt) {
    Harness h;
    for (std::size_t i = 0; i < kScreenCount; ++i) {
        // The cast needs screen ids to run without gaps from 0 to kScreenCount - 1.
        const auto id = static_cast<ScreenId>(i);
        Screen& s = h.context.screen(id);
        EXPECT_EQ(s.name(), screenName(id));
        EXPECT_FALSE(s.caption.empty()) << screenName(id);
    }
}

TEST(ScreenModel, ActionsOnAHiddenScreenDoNothing) {
    Harness h;
    Screen& rank = h.context.screen(ScreenId::frmRank);
    // A known start value, so that a write by the press below would show.
    h.state.RankKind = 0;
    rank.press("cmdNext");
    rank.setChecked("optFamily", true);
    EXPECT_EQ(h.state.RankKind, 0);
    EXPECT_FALSE(rank.control("optFamily").checked);
}

}  // namespace
}  // namespace brelin::test
