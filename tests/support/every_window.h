#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "screen.h"

namespace brelin::test {

// Where a screen with a fixed placement opens, pixels at 96 dpi.
struct FixedPlace {
    int left = 0, top = 0;
};

// One window as the botanist meets it: its title-bar caption, its kind, border, placement
// and width, and every button it has in drawing order, each with its caption and the '&'
// that marks its access key.
struct WindowRow {
    ScreenId id;
    std::string caption;
    ScreenKind kind;
    Border border;
    Placement placement;
    int width;                                                 // pixels at 96 dpi
    FixedPlace place;                                          // only for a fixed placement
    std::vector<std::pair<std::string, std::string>> buttons;  // name, caption
};

inline void PrintTo(const WindowRow& row, std::ostream* os) {
    *os << screenName(row.id);
}

// Every screen, one row each, in the order of the screens' ids.
const std::vector<WindowRow>& everyWindow();

}  // namespace brelin::test
