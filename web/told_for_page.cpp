#include "told_for_page.h"

namespace brelin {

// Nothing told beyond what the page's own elements say.
std::string toldJson(const Screen&) {
    return "null";
}

}  // namespace brelin
