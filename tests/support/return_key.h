#pragma once

#include <string>
#include <vector>

#include "screen_id.h"

namespace brelin::test {

// What Return presses on a screen in its first look: from where the keyboard starts (from
// empty), or from the named control; presses empty when it presses nothing. Measured on the
// desktop, whose dialogs choose the button themselves where the record names none; the
// desktop's tests and the page's hold the same rows.
struct ReturnPress {
    ScreenId id;
    std::string from;
    std::string presses;
};

const std::vector<ReturnPress>& returnPresses();

}  // namespace brelin::test
