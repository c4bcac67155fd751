#include "screen_groups.h"

namespace brelin {

std::unique_ptr<Screen> makeNameFormScreen(ScreenId id, Context& context) {
    (void)context;
    switch (id) {
        default: return nullptr;
    }
}

}  // namespace brelin
