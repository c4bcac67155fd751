#include "articles.h"
#include "mdl_main.h"
#include "road.h"

namespace brelin {

namespace {

// The stage's questions by kind of name, and its ends.
enum class NameFormStep {
    FamilyOnLegitimateGenus,
    FamilyRestsOn,
    Genus,
    SubdivisionOfGenus,
    Species,
    SubdivisionOfSpecies,
    HybridGenusParents,
    HybridGenusRightlyFormed,
    HybridGenusParentalNames,
    HybridParents,
    HybridSpeciesRightlyFormed,
    HybridRank,
    Done,
    Ended
};
using N = NameFormStep;

// A failed infraspecific epithet is no verdict yet: the type-repetition stage reports it
// unless the name turns out to be an autonym.
void noteFailedEpithet(Context& context) {
    if (context.screen(ScreenId::frmNameOfInfrasp).ScreenOutcome == Outcome::fail)
        context.state.InfraEpithetFailed = true;
}

// A genus, a species or a subdivision of either asks one question, whose Again and Back go
// straight back to the main loop, which asks it again or leaves the stage. A family asks
// whether it rests on a legitimate included genus and after a No what it rests on; that
// follow-up's answers open their verdicts and set the reference they show. Hybrids ask three
// questions in turn, Back on one leading to the one before it; an infraspecific hybrid without
// known parents ("var") is done with its form after the first.
constexpr Row<N> kNameForm[] = {
    {.at = N::FamilyOnLegitimateGenus,
     .screen = ScreenId::frmNameOfFamLegit,
     .article = article::familyName,
     .back = N::Done,
     .words = {{Outcome::fail, N::FamilyRestsOn}},
     .otherwise = N::Done},
    {.at = N::FamilyRestsOn,
     .screen = ScreenId::frmNameOfFamInval,
     .again = N::FamilyRestsOn,
     .back = N::FamilyOnLegitimateGenus,
     .otherwise = N::Ended},
    {.at = N::Genus,
     .screen = ScreenId::frmNameOfGenus,
     .article = article::genusName,
     .again = N::Done,
     .back = N::Done,
     .words = {{Outcome::fail, N::Ended}},
     .otherwise = N::Done},
    {.at = N::SubdivisionOfGenus,
     .screen = ScreenId::frmNameOfSubgen,
     .article = article::subdivisionOfGenusName,
     .again = N::Done,
     .back = N::Done,
     .words = {{Outcome::fail, N::Ended}},
     .otherwise = N::Done},
    {.at = N::Species,
     .screen = ScreenId::frmNameOfSp,
     .article = article::speciesName,
     .again = N::Done,
     .back = N::Done,
     .words = {{Outcome::fail, N::Ended}},
     .otherwise = N::Done},
    {.at = N::SubdivisionOfSpecies,
     .screen = ScreenId::frmNameOfInfrasp,
     .article = article::infraspecificName,
     .again = N::Done,
     .back = N::Done,
     .answered = noteFailedEpithet,
     .otherwise = N::Done},
    {.at = N::HybridGenusParents,
     .screen = ScreenId::frmNameOfHybGen,
     .article = article::hybridGenusParents,
     .again = N::HybridGenusParents,
     .back = N::Done,
     .words = {{Outcome::fail, N::Ended}},
     .otherwise = N::HybridGenusRightlyFormed},
    {.at = N::HybridGenusRightlyFormed,
     .screen = ScreenId::frmNameOfHybGenRight,
     .article = article::hybridGenusName,
     .again = N::HybridGenusRightlyFormed,
     .back = N::HybridGenusParents,
     .words = {{Outcome::fail, N::Ended}},
     .otherwise = N::HybridGenusParentalNames},
    {.at = N::HybridGenusParentalNames,
     .screen = ScreenId::frmNameOfHybGenCorrect,
     .article = article::hybridParentalNames,
     .again = N::HybridGenusParentalNames,
     .back = N::HybridGenusRightlyFormed,
     .words = {{Outcome::fail, N::Ended}},
     .otherwise = N::Done},
    {.at = N::HybridParents,
     .screen = ScreenId::frmHybParent,
     .article = article::hybridParents,
     .again = N::HybridParents,
     .back = N::Done,
     .words = {{Outcome::fail, N::Ended}, {Outcome::pass, N::HybridSpeciesRightlyFormed}},
     .otherwise = N::Done},
    {.at = N::HybridSpeciesRightlyFormed,
     .screen = ScreenId::frmNameOfHybSp,
     .article = article::hybridSpeciesName,
     .again = N::HybridSpeciesRightlyFormed,
     .back = N::HybridParents,
     .words = {{Outcome::fail, N::Ended}},
     .otherwise = N::HybridRank},
    {.at = N::HybridRank,
     .screen = ScreenId::frmHybRank,
     .article = article::hybridRank,
     .again = N::HybridRank,
     .back = N::HybridSpeciesRightlyFormed,
     .words = {{Outcome::fail, N::Ended}},
     .otherwise = N::Done},
};

// The first question of each kind of name; no such kind asks nothing.
N firstQuestion(std::int16_t kind) {
    switch (kind) {
        case kinds::Family:
        case kinds::SubdivisionOfFamily:
            return N::FamilyOnLegitimateGenus;
        case kinds::Genus:
            return N::Genus;
        case kinds::SubdivisionOfGenus:
            return N::SubdivisionOfGenus;
        case kinds::Species:
            return N::Species;
        case kinds::SubdivisionOfSpecies:
            return N::SubdivisionOfSpecies;
        case kinds::HybridGenus:
            return N::HybridGenusParents;
        case kinds::HybridSpecies:
        case kinds::InfraspecificHybrid:
            return N::HybridParents;
        default:
            return N::Done;
    }
}

}  // namespace

// Whether the name itself is rightly formed for its kind. The stage starts at its first
// screen on every call, also when the user backs into it from a later stage.
void runNameFormStage(Context& context) {
    static constexpr Road<N> road{kNameForm, N::Done, N::Ended};
    static_assert(road.complete());
    context.state.InfraEpithetFailed = false;
    walkStage(context, road, firstQuestion(context.state.RankKind));
}

}  // namespace brelin
