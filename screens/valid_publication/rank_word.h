#pragma once

#include <cstdint>

#include "kind_of_name.h"

namespace brelin {

// The rank in which an earlier description or a basionym must stand, for the questions
// that name it: "family" at family rank, "species" for a species and below, "genus" for a
// genus and a subdivision of one.
inline const char* rankWord(std::int16_t kind) {
    if (isFamilyRank(kind)) return "family";
    if (isSpeciesRank(kind)) return "species";
    return "genus";
}

}  // namespace brelin
