#pragma once

namespace brelin {

// The articles of the Code that the checks rest on, each written here once: the stages set
// them before their questions, and the few answers that choose their own set them too.
namespace article {
// Status
inline constexpr char conservation[] = "14";
inline constexpr char proscribedWork[] = "34.1";
inline constexpr char relativeOrderOfRanks[] = "5.1";
// Name form
inline constexpr char familyName[] = "18.1";
inline constexpr char familyOnIllegitimateGenus[] = "18.3";
inline constexpr char familySubdivisionOnIllegitimateGenus[] = "19.6";
inline constexpr char genusName[] = "20";
inline constexpr char subdivisionOfGenusName[] = "21.3";
inline constexpr char speciesName[] = "23";
inline constexpr char infraspecificName[] = "24";
inline constexpr char hybridGenusParents[] = "H9";
inline constexpr char hybridGenusName[] = "H9.1";  // also the acceptance of a hybrid name
inline constexpr char hybridParentalNames[] = "H8.1";
inline constexpr char hybridParents[] = "H3.2";
inline constexpr char hybridSpeciesName[] = "H10";
inline constexpr char hybridRank[] = "H5";
// Type repetition
inline constexpr char partnerName[] = "35.1";
inline constexpr char autonymBelowGenus[] = "22.1";
inline constexpr char autonymBelowSpecies[] = "26.1";
inline constexpr char infraspecificEpithet[] = "24.3";
inline constexpr char typeWithoutRepetitionBelowGenus[] = "22.2";
inline constexpr char typeWithoutRepetitionBelowSpecies[] = "26.2";
inline constexpr char repetitionWithoutTypeBelowGenus[] = "22.4";
inline constexpr char repetitionWithoutTypeBelowSpecies[] = "27.1";
inline constexpr char neitherBelowGenus[] = "22.5";
inline constexpr char neitherBelowSpecies[] = "27.2";
inline constexpr char familySubdivisionType[] = "19.4";
// Publication
inline constexpr char effectivePublication[] = "29, 30, 31";
inline constexpr char acceptance[] = "36.1, 36.2";
// Valid publication
inline constexpr char description[] = "38, 39";
inline constexpr char typeIndicated[] = "40.1, 40.6";
inline constexpr char typeCitation[] = "40.4, 40.7";
inline constexpr char combinationMade[] = "35.2";
inline constexpr char basionymReference[] = "41";
inline constexpr char piecemealDescription[] = "33.1";
// Homonymy and superfluity
inline constexpr char superfluous[] = "52";
inline constexpr char superfluousBasionym[] = "52.3";
inline constexpr char homonymOfSubdivision[] = "53.4";
inline constexpr char homonym[] = "53.1, 53.3";
inline constexpr char misapplied[] = "50D.1";
// Final checks
inline constexpr char legitimateCombination[] = "55";
inline constexpr char rankIndicated[] = "37.1-3";
inline constexpr char priority[] = "11";
}  // namespace article

}  // namespace brelin
