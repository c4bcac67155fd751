#pragma once

namespace brelin {

// The rank in which an earlier description or a basionym must stand, for the questions
// that name it: "family" for kinds 1 and 2, "genus" for 3 and 4, "species" below.
inline const char* rankWord(int kind) {
    if (kind <= 2) return "family";
    if (kind <= 4) return "genus";
    return "species";
}

}  // namespace brelin
