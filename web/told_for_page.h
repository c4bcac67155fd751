#pragma once

#include <string>

namespace brelin {

class Screen;

// What each control of a screen tells a screen reader, as the told screen has it, as JSON
// for the page to apply.
std::string toldJson(const Screen& screen);

}  // namespace brelin
