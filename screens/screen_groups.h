#pragma once

#include <memory>

#include "context.h"
#include "screen.h"

namespace brelin {

// Each group builds the screens of its folder and answers nullptr for any other.
std::unique_ptr<Screen> makeOpeningScreen(ScreenId id, Context& context);
std::unique_ptr<Screen> makeNameFormScreen(ScreenId id, Context& context);
std::unique_ptr<Screen> makeTypeRepetitionScreen(ScreenId id, Context& context);
std::unique_ptr<Screen> makePublicationScreen(ScreenId id, Context& context);
std::unique_ptr<Screen> makeStatusScreen(ScreenId id, Context& context);
std::unique_ptr<Screen> makeLegitimacyScreen(ScreenId id, Context& context);
std::unique_ptr<Screen> makeVerdictScreen(ScreenId id, Context& context);

// The factory the program hands to its Context: every screen of the checklist.
std::unique_ptr<Screen> makeScreen(ScreenId id, Context& context);

}  // namespace brelin
