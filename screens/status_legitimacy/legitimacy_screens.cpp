#include "screen_groups.h"

namespace brelin {

std::unique_ptr<Screen> makeLegitimacyScreen(ScreenId id, Context& context) {
    (void)context;
    switch (id) {
        default: return nullptr;
    }
}

}  // namespace brelin
