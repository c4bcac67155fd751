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

}  // namespace
}  // namespace brelin::test
