#include "screen_groups.h"

namespace brelin {

std::unique_ptr<Screen> makeScreen(ScreenId id, Context& context) {
    for (auto make :
         {makeOpeningScreen, makeNameFormScreen, makeTypeRepetitionScreen, makePublicationScreen,
          makeStatusScreen, makeLegitimacyScreen, makeVerdictScreen}) {
        if (auto screen = make(id, context)) return screen;
    }
    return nullptr;
}

}  // namespace brelin
