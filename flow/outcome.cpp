#include "outcome.h"

#include <ostream>

namespace brelin {

std::ostream& operator<<(std::ostream& os, Outcome outcome) {
    return os << '"' << outcome.text() << '"';
}

}  // namespace brelin
