#pragma once

#include <memory>

#include "context.h"
#include "screen.h"

namespace brelin {

// The factory the program hands to its Context: every screen of the checklist, from the one
// table that registers them.
std::unique_ptr<Screen> makeScreen(ScreenId id, Context& context);

}  // namespace brelin
