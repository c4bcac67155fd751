#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "screen.h"

namespace brelin::test {

// The window a question or help screen's record describes: caption, kind, border and
// placement as listed, and the ground of its kind: a help screen is white with a cyan
// band at its foot, a question cyan with no band.
inline void expectWindowLook(const Screen& s, std::string_view caption, ScreenKind kind,
                             Border border, Placement placement) {
    EXPECT_EQ(s.caption, caption);
    EXPECT_EQ(s.kind(), kind);
    EXPECT_EQ(s.border, border);
    EXPECT_EQ(s.placement, placement);
    if (kind == ScreenKind::Help) {
        EXPECT_EQ(s.background, colour::white);
        ASSERT_TRUE(s.band.has_value());
        EXPECT_EQ(*s.band, colour::cyan);
    } else {
        EXPECT_EQ(s.background, colour::cyan);
        EXPECT_FALSE(s.band.has_value());
    }
}

}  // namespace brelin::test
