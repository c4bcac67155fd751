#pragma once

#include <cstdint>
#include <initializer_list>

namespace brelin {

// The kinds of name that RankKind holds, numbered as the rank screen lists its options.
namespace kinds {
inline constexpr std::int16_t Family = 1;
inline constexpr std::int16_t SubdivisionOfFamily = 2;
inline constexpr std::int16_t Genus = 3;
inline constexpr std::int16_t SubdivisionOfGenus = 4;
inline constexpr std::int16_t Species = 5;
inline constexpr std::int16_t SubdivisionOfSpecies = 6;
inline constexpr std::int16_t HybridGenus = 7;  // a hybrid genus or a subdivision of one
inline constexpr std::int16_t HybridSpecies = 8;
inline constexpr std::int16_t InfraspecificHybrid = 9;
}  // namespace kinds

inline bool isOneOf(std::int16_t kind, std::initializer_list<std::int16_t> kinds) {
    for (const std::int16_t k : kinds)
        if (kind == k) return true;
    return false;
}

// A name below the rank it is placed in: the kinds that ask about the relative order of
// ranks, whose rank is described and that have their own homonym question. The rules treat
// a hybrid genus, even a subdivision of one, as a genus.
inline bool isSubdivision(std::int16_t kind) {
    return isOneOf(kind, {kinds::SubdivisionOfFamily, kinds::SubdivisionOfGenus,
                          kinds::SubdivisionOfSpecies, kinds::InfraspecificHybrid});
}

inline bool isHybrid(std::int16_t kind) {
    return isOneOf(kind, {kinds::HybridGenus, kinds::HybridSpecies, kinds::InfraspecificHybrid});
}

// A family name or the name of a subdivision of a family.
inline bool isFamilyRank(std::int16_t kind) {
    return isOneOf(kind, {kinds::Family, kinds::SubdivisionOfFamily});
}

// A species or a name below it, hybrids included: the kinds whose earlier description must
// stand in the rank of species.
inline bool isSpeciesRank(std::int16_t kind) {
    return isOneOf(kind, {kinds::Species, kinds::SubdivisionOfSpecies, kinds::HybridSpecies,
                          kinds::InfraspecificHybrid});
}

// The name is an epithet combined with the name of a genus or species (NameTerm
// "epithet"), so it can be a new combination and the combination must be legitimate.
inline bool isEpithet(std::int16_t kind) {
    return kind == kinds::SubdivisionOfGenus || isSpeciesRank(kind);
}

}  // namespace brelin
