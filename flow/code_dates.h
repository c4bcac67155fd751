#pragma once

#include <cstdint>

namespace brelin {

// The dates of the Code that the checks decide by, each written here once, as the articles
// are in articles.h. The checklist knows a name only by its year of publication, so a date
// is known by its year too, and a name published in that year counts as published on or
// after the date: `from` and `before` are the only tests of a year against a date, and no
// caller writes a bound of its own.
class CodeDate {
  public:
    explicit constexpr CodeDate(std::int16_t year) : year_(year) {}

    // Published on or after the date: the year of the date itself included.
    constexpr bool from(int year) const { return year >= year_; }
    // Published before the date: up to the year before it.
    constexpr bool before(int year) const { return year < year_; }

  private:
    std::int16_t year_;
};

// The years in which a group of works appeared, the first and the last included.
class CodeYears {
  public:
    constexpr CodeYears(std::int16_t first, std::int16_t last) : first_(first), last_(last) {}

    constexpr bool contain(int year) const { return year >= first_ && year <= last_; }

  private:
    std::int16_t first_, last_;
};

namespace codeDate {
// Starting points
// The starting point of the names of plants: a name published earlier is not admissible.
inline constexpr CodeDate startingPoint{1753};
// The years of the starting-point work and its later editions whose species are treated as
// combined with the genera of the first following edition of Genera Plantarum.
inline constexpr std::int16_t speciesPlantarumYears[] = {1753, 1763, 1764};
inline constexpr bool inSpeciesPlantarumYears(int year) {
    for (const std::int16_t y : speciesPlantarumYears)
        if (year == y) return true;
    return false;
}

// Status: the two spans in which the proscribed works the checklist asks about appeared.
inline constexpr CodeYears proscribedWorksEarly{1753, 1792};
inline constexpr CodeYears proscribedWorksLate{1883, 1893};

// Name form
// A subdivision of a family has its standard ending, which can indicate its rank.
inline constexpr CodeDate familySubdivisionEndings{1886};
// A generic name coinciding with a technical term is refused even with a species combined.
inline constexpr CodeDate technicalTermGenera{1912};

// Effective publication
// Trade catalogues and non-scientific newspapers no longer publish a name effectively.
inline constexpr CodeDate tradeCataloguesRefused{1953};
// Seed-exchange lists no longer publish a name effectively.
inline constexpr CodeDate seedExchangeListsRefused{1973};
// Electronic publication counts as effective publication.
inline constexpr CodeDate electronicPublication{2012};

// Acceptance: alternative names proposed at once for one taxon are no longer accepted.
inline constexpr CodeDate alternativeNamesRefused{1953};

// Valid publication
// An illustration with analysis validates a species or a name below it only before this.
inline constexpr CodeDate illustrationWithAnalysisEnds{1908};
// The description or diagnosis must be in Latin.
inline constexpr CodeDate latinDescription{1935};
// A reference to an earlier description or to a basionym must be full and direct.
inline constexpr CodeDate fullAndDirectReference{1953};
// The type must be indicated.
inline constexpr CodeDate typeIndicated{1958};
// A description published in parts must be completed by a reference to all of them.
inline constexpr CodeDate descriptionInParts{1973};
// The type is indicated with the word "type" or its equivalent.
inline constexpr CodeDate typeWord{1990};
// For a species or a name below it, the institution where the type is kept is named.
inline constexpr CodeDate typeInstitution{1990};
// A lectotype, neotype or epitype is designated with the words "designated here".
inline constexpr CodeDate designatedHere{2001};
// The type of a new name cannot be an illustration.
inline constexpr CodeDate typeNotAnIllustration{2007};
// A new combination cites its basionym by name.
inline constexpr CodeDate basionymCitedByName{2007};
// The description or diagnosis may be in Latin or English.
inline constexpr CodeDate latinOrEnglishDescription{2012};

// Final checks
// A subdivision of a species in a work that admits one rank below species only is a variety.
inline constexpr CodeDate oneInfraspecificRank{1890};
// A name whose rank is not clearly indicated is not validly published.
inline constexpr CodeDate rankIndicated{1953};
}  // namespace codeDate

}  // namespace brelin
