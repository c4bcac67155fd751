#include "articles.h"
#include "mdl_main.h"
#include "road.h"

namespace brelin {

namespace {

// The stage's questions, and its ends.
enum class TypeRepetitionStep {
    ValidPartner,
    IncludeType,
    Repeat,
    RepeatIllegit,
    IncludeTypeFam,
    RepeatFam,
    Done,
    Ended
};
using T = TypeRepetitionStep;

const char* byKind(std::int16_t kind, const char* genusSubdivision,
                   const char* speciesSubdivision) {
    return kind == kinds::SubdivisionOfGenus ? genusSubdivision : speciesSubdivision;
}

Outcome word(Context& context, ScreenId id) {
    return context.screen(id).ScreenOutcome;
}

bool hasAPartner(Context& context) {
    const std::int16_t kind = context.state.RankKind;
    return !isFamilyRank(kind) && kind != kinds::HybridGenus;
}

// A subdivision is asked about the type and the name of the taxon it is placed in.
Next<T> afterPartner(Context& context) {
    const std::int16_t kind = context.state.RankKind;
    if (kind == kinds::SubdivisionOfFamily) return T::IncludeTypeFam;
    if (isSubdivision(kind)) return T::IncludeType;
    return T::Done;
}

// The decision after the repetition, on the inclusion and the repetition answers, the first
// that holds deciding. The slots keep their words while the screens are hidden.
Next<T> afterRepetition(Context& context) {
    const std::int16_t kind = context.state.RankKind;
    const Outcome included = word(context, ScreenId::frmIncludeType);
    const Outcome repeated = word(context, ScreenId::frmRepeat);
    // The autonym cites the article of its own rank, whatever reference an earlier question
    // of this check left behind.
    if (repeated == Outcome::yes && included == Outcome::yes)
        return FlowVerdict{ScreenId::frmAutonym,
                           byKind(kind, article::autonymBelowGenus, article::autonymBelowSpecies)};
    if (kind != kinds::SubdivisionOfGenus && context.state.InfraEpithetFailed)
        return FlowVerdict{ScreenId::frmInvalid, article::infraspecificEpithet};
    if (included != repeated && repeated == Outcome::no)
        return FlowVerdict{ScreenId::frmInvalid,
                           byKind(kind, article::typeWithoutRepetitionBelowGenus,
                                  article::typeWithoutRepetitionBelowSpecies)};
    if (included != repeated && repeated == Outcome::yes)
        return FlowVerdict{ScreenId::frmInvalid,
                           byKind(kind, article::repetitionWithoutTypeBelowGenus,
                                  article::repetitionWithoutTypeBelowSpecies)};
    return T::RepeatIllegit;
}

// Neither included nor repeated: tested again at every showing.
bool neitherIncludedNorRepeated(Context& context) {
    return word(context, ScreenId::frmIncludeType) == Outcome::no &&
           word(context, ScreenId::frmRepeat) == Outcome::no;
}

const char* neitherArticle(const ChecklistState& state) {
    return byKind(state.RankKind, article::neitherBelowGenus, article::neitherBelowSpecies);
}

// A subdivision of a family whose type and name disagree is incorrect.
Next<T> afterFamilyRepetition(Context& context) {
    const Outcome included = word(context, ScreenId::frmIncludeTypeFam);
    const Outcome repeated = word(context, ScreenId::frmRepeatFam);
    const bool differ = (included == Outcome::yes && repeated == Outcome::no) ||
                        (included == Outcome::no && repeated == Outcome::yes);
    if (differ) return FlowVerdict{ScreenId::frmIncorrect};
    return T::Done;
}

constexpr Row<T> kTypeRepetition[] = {
    {.at = T::ValidPartner,
     .screen = ScreenId::frmValidPartner,
     .article = article::partnerName,
     .shownWhen = hasAPartner,
     .skipped = afterPartner,
     .again = T::ValidPartner,
     .back = T::Done,
     .words = {{Outcome::fail, T::Ended}},
     .otherwise = afterPartner},
    {.at = T::IncludeType,
     .screen = ScreenId::frmIncludeType,
     .back = T::ValidPartner,
     .otherwise = T::Repeat},
    {.at = T::Repeat,
     .screen = ScreenId::frmRepeat,
     .again = T::Repeat,
     .back = T::IncludeType,
     .otherwise = afterRepetition},
    {.at = T::RepeatIllegit,
     .screen = ScreenId::frmRepeatIllegit,
     .article = neitherArticle,
     .shownWhen = neitherIncludedNorRepeated,
     .skipped = T::Done,
     .again = T::RepeatIllegit,
     .back = T::Repeat,
     .words = {{Outcome::fail, T::Ended}},
     .otherwise = T::Done},
    {.at = T::IncludeTypeFam,  // a subdivision of a family
     .screen = ScreenId::frmIncludeTypeFam,
     .back = T::Done,
     .otherwise = T::RepeatFam},
    {.at = T::RepeatFam,
     .screen = ScreenId::frmRepeatFam,
     .article = article::familySubdivisionType,
     .again = T::RepeatFam,
     .back = T::IncludeTypeFam,
     .otherwise = afterFamilyRepetition},
};

}  // namespace

// Is the partner name valid; then, for a subdivision of a genus or species, is the type of
// the parent included and its name repeated, with the decision after the repetition and
// the question of an illegitimate parent; for a subdivision of a family the same pair.
void runTypeRepetitionStage(Context& context) {
    static constexpr Road<T> road{kTypeRepetition, T::Done, T::Ended};
    static_assert(road.complete());
    walkStage(context, road, T::ValidPartner);
}

}  // namespace brelin
