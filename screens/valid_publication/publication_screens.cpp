#include "screen_groups.h"

namespace brelin {

std::unique_ptr<Screen> makePublicationScreen(ScreenId id, Context& context) {
    (void)context;
    switch (id) {
        default: return nullptr;
    }
}

}  // namespace brelin
