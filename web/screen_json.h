#pragma once

#include <string>
#include <string_view>

namespace brelin {

class Screen;

// A text as a JSON string, quotes included.
std::string jsonString(std::string_view text);

// A screen as the page draws it: its window, its controls in the record's order with their
// texts as they are laid out, and where the keyboard is asked to go.
std::string screenJson(Screen& screen, bool opening);

}  // namespace brelin
