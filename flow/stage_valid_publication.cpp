#include "articles.h"
#include "code_dates.h"
#include "mdl_main.h"
#include "road.h"

namespace brelin {

namespace {

// The stage's questions in the order of the road, and its ends.
enum class ValidPublicationStep {
    KindOfName,
    BasIllegit,
    Desc,
    TypeRequired,
    TypeCit,
    CombMade,
    CombBas,
    Piecemeal,
    Done,
    Ended
};
using V = ValidPublicationStep;

Outcome word(Context& context, ScreenId id) {
    return context.screen(id).ScreenOutcome;
}

void takeKindOfName(Context& context) {
    context.state.IsOriginalName = word(context, ScreenId::frmKindOfName) == Outcome::original;
}

// These rules go by the order of the kinds on the rank screen: a combination below a genus is
// asked about the legitimacy of its basionym.
Next<V> afterKindOfName(Context& context) {
    if (!context.state.IsOriginalName && context.state.RankKind > kinds::Genus)
        return V::BasIllegit;
    return V::Desc;
}

// A name on an illegitimate basionym is a new name on the earlier description.
void takeBasionym(Context& context) {
    if (word(context, ScreenId::frmBasIllegit) == Outcome::illegit)
        context.state.IsOriginalName = true;
}

bool originalName(Context& context) {
    return context.state.IsOriginalName;
}

// From its date, for genera and below.
bool typeRequired(Context& context) {
    return codeDate::typeIndicated.from(context.state.PubYear) &&
           !isFamilyRank(context.state.RankKind);
}

Next<V> typeNotRequired(Context& context) {
    if (codeDate::typeIndicated.before(context.state.PubYear)) return V::Piecemeal;
    return V::TypeCit;
}

// From its date, for species and below.
bool typeInstitutionRequired(Context& context) {
    return context.state.RankKind > kinds::SubdivisionOfGenus &&
           codeDate::typeInstitution.from(context.state.PubYear);
}

bool belowGenus(Context& context) {
    return context.state.RankKind > kinds::Genus;
}

bool mayBeInParts(Context& context) {
    return codeDate::descriptionInParts.from(context.state.PubYear);
}

Next<V> backFromPiecemeal(Context& context) {
    return context.state.IsOriginalName ? V::Desc : V::CombBas;
}

// Every "fail" comes from an answer that has already shown the Invalid verdict.
constexpr Row<V> kValidPublication[] = {
    {.at = V::KindOfName,
     .screen = ScreenId::frmKindOfName,
     .back = V::Done,
     .answered = takeKindOfName,
     .otherwise = afterKindOfName},
    {.at = V::BasIllegit,  // not an original name, below genus
     .screen = ScreenId::frmBasIllegit,
     .back = V::KindOfName,
     .answered = takeBasionym,
     .otherwise = V::Desc},
    {.at = V::Desc,
     .screen = ScreenId::frmDesc,
     .article = article::description,
     .shownWhen = originalName,
     .skipped = V::CombMade,
     .again = V::Desc,
     .back = V::KindOfName,
     .words = {{Outcome::fail, V::Ended}},
     .otherwise = V::TypeRequired},
    {.at = V::TypeRequired,
     .screen = ScreenId::frmTypeRequired,
     .article = article::typeIndicated,
     .shownWhen = typeRequired,
     .skipped = typeNotRequired,
     .again = V::TypeRequired,
     .back = V::Desc,
     .words = {{Outcome::fail, V::Ended}},
     .otherwise = V::TypeCit},
    {.at = V::TypeCit,
     .screen = ScreenId::frmTypeCit,
     .article = article::typeCitation,
     .shownWhen = typeInstitutionRequired,
     .skipped = V::Piecemeal,
     .again = V::TypeCit,
     .back = V::TypeRequired,
     .words = {{Outcome::fail, V::Ended}},
     .otherwise = V::Piecemeal},
    {.at = V::CombMade,  // a combination below genus
     .screen = ScreenId::frmCombMade,
     .article = article::combinationMade,
     .shownWhen = belowGenus,
     .skipped = V::CombBas,
     .again = V::CombMade,
     .back = V::KindOfName,
     .words = {{Outcome::fail, V::Ended}},
     .otherwise = V::CombBas},
    {.at = V::CombBas,  // the basionym, for every combination
     .screen = ScreenId::frmCombBas,
     .article = article::basionymReference,
     .again = V::CombBas,
     .back = V::KindOfName,
     .words = {{Outcome::fail, V::Ended}},
     .otherwise = V::Piecemeal},
    {.at = V::Piecemeal,
     .screen = ScreenId::frmDescrPiecemeal,
     .article = article::piecemealDescription,
     .shownWhen = mayBeInParts,
     .skipped = V::Done,
     .again = V::Piecemeal,
     .back = backFromPiecemeal,
     .words = {{Outcome::fail, V::Ended}},
     .otherwise = V::Done},
};

}  // namespace

// The conditions of valid publication that depend on whether the name is original or based
// on an earlier name. Reports through NavResult (Back from frmKindOfName) and CheckEnded.
// A hybrid genus never comes here: the main loop passes it on to the homonymy stage.
void runValidPublicationStage(Context& context) {
    static constexpr Road<V> road{kValidPublication, V::Done, V::Ended};
    static_assert(road.complete());
    // Entry by Back from the homonymy stage lands on the last question of the road taken.
    V from = V::KindOfName;
    if (context.state.NavResult == NavResult::Back)
        from = context.state.IsOriginalName ? V::Desc : V::CombBas;
    walkStage(context, road, from);
}

}  // namespace brelin
