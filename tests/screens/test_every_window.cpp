// Every window of the program against one table: its caption, kind, border, placement and
// width, and every button it has, each with its caption and access key. The buttons are
// read from the records, so that a button added, dropped or recaptioned on any screen, or
// an access key lost, fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "every_window.h"
#include "screen_groups.h"
#include "scripted_host.h"
#include "window_look.h"

namespace brelin::test {
namespace {

TEST(EveryWindow, TheTableHasOneRowForEachScreen) {
    std::set<ScreenId> listed;
    for (const WindowRow& row : everyWindow())
        EXPECT_TRUE(listed.insert(row.id).second) << screenName(row.id) << " twice";
    EXPECT_EQ(listed.size(), kScreenCount);
}

class EveryWindowRow : public ::testing::TestWithParam<WindowRow> {};

TEST_P(EveryWindowRow, TheRecordIsTheWindowOfTheTable) {
    const WindowRow& row = GetParam();
    Harness h;
    const Screen& s = h.context.screen(row.id);
    EXPECT_EQ(s.caption, row.caption);
    EXPECT_EQ(s.kind(), row.kind);
    EXPECT_EQ(s.border, row.border);
    EXPECT_EQ(s.placement, row.placement);
    EXPECT_EQ(s.width, row.width);
    if (row.placement == Placement::Fixed) {
        EXPECT_EQ(s.left, row.place.left);
        EXPECT_EQ(s.top, row.place.top);
    }
    std::vector<std::pair<std::string, std::string>> buttons;
    for (const Control& c : s.controls())
        if (c.type == ControlType::Button) buttons.emplace_back(c.name, c.caption);
    EXPECT_EQ(buttons, row.buttons);
}

// What a control is drawn on: its own ground, else that of the panel or frame it stands in,
// else the window's.
Rgb groundOf(const Screen& s, const Control& c) {
    if (c.background) return *c.background;
    if (const Control* container = c.container.empty() ? nullptr : s.find(c.container))
        return groundOf(s, *container);
    return s.background;
}

// The look every window of its kind shares: the ground and band, Back in the corner and the
// answers in the row of a question, one Cancel on the band of a help screen, and a question's
// bold text on white.
// The title and the verdicts have looks of their own.
std::vector<WindowRow> questionsAndHelp() {
    std::vector<WindowRow> rows;
    for (const WindowRow& row : everyWindow())
        if (row.kind == ScreenKind::Question || row.kind == ScreenKind::Opening ||
            row.kind == ScreenKind::Help)
            rows.push_back(row);
    return rows;
}

class QuestionOrHelpWindow : public ::testing::TestWithParam<WindowRow> {};

TEST_P(QuestionOrHelpWindow, HasTheLookOfItsKind) {
    const WindowRow& row = GetParam();
    Harness h;
    const Screen& s = h.context.screen(row.id);
    expectWindowLook(s, row.caption, row.kind, row.border, row.placement);
    for (const Control& c : s.controls()) {
        if (c.type == ControlType::Button) {
            const Place place = row.kind == ScreenKind::Help ? Place::Band
                                : c.name == "cmdBack"        ? Place::Corner
                                                             : Place::Row;
            EXPECT_EQ(c.place, place) << c.name;
        }
        if (row.kind == ScreenKind::Question && c.type == ControlType::Label && c.font.bold) {
            EXPECT_EQ(groundOf(s, c), colour::white) << c.name;
        }
    }
    if (row.kind == ScreenKind::Help) {
        ASSERT_EQ(row.buttons.size(), 1u);
        EXPECT_EQ(row.buttons.front().first, "cmdCancel");
    } else {
        EXPECT_NE(s.find("cmdBack"), nullptr);
    }
}

// No two buttons of a window share an access key: Alt and the letter would press only one.
TEST_P(EveryWindowRow, AccessKeysAreOneAButton) {
    std::set<char> keys;
    for (const auto& [name, caption] : GetParam().buttons) {
        const auto mark = caption.find('&');
        if (mark == std::string::npos || mark + 1 >= caption.size()) continue;
        const char key =
            static_cast<char>(std::tolower(static_cast<unsigned char>(caption[mark + 1])));
        EXPECT_TRUE(keys.insert(key).second) << name << " " << caption;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryWindowRow, ::testing::ValuesIn(everyWindow()),
                         [](const auto& info) { return std::string(screenName(info.param.id)); });
INSTANTIATE_TEST_SUITE_P(Screens, QuestionOrHelpWindow, ::testing::ValuesIn(questionsAndHelp()),
                         [](const auto& info) { return std::string(screenName(info.param.id)); });

}  // namespace
}  // namespace brelin::test
