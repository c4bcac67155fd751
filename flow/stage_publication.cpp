#include "articles.h"
#include "mdl_main.h"
#include "road.h"

namespace brelin {

namespace {

// A family and a hybrid genus see no type-repetition screen, so Back skips that stage.
Next<Step> backFromPublication(Context& context) {
    if (isOneOf(context.state.RankKind, {kinds::Family, kinds::HybridGenus})) return Step::NameForm;
    return Step::TypeRepetition;
}

// Chosen afresh at every showing, as a hybrid's is another.
const char* acceptanceArticle(const ChecklistState& state) {
    return isHybrid(state.RankKind) ? article::hybridGenusName : article::acceptance;
}

// A hybrid genus has no valid-publication stage.
Next<Step> afterAcceptance(Context& context) {
    if (context.state.RankKind == kinds::HybridGenus) return Step::Homonymy;
    return Step::ValidPublication;
}

constexpr Row<Step> kPublication[] = {
    {.at = Step::Publication,
     .screen = ScreenId::frmPub,
     .article = article::effectivePublication,
     .again = Step::Publication,
     .back = backFromPublication,
     .words = {{Outcome::fail, Step::Restart}},
     .otherwise = Step::Acceptance},
    {.at = Step::Acceptance,
     .screen = ScreenId::frmAuthAccept,
     .article = acceptanceArticle,
     .again = Step::Acceptance,
     .back = Step::Publication,
     .words = {{Outcome::fail, Step::Restart}},
     .otherwise = afterAcceptance},
};

}  // namespace

// Two steps of the main loop: effective publication, then acceptance by the author.
Step runPublicationStep(Context& context, Step step) {
    static constexpr Road<Step> road{kPublication, Step::Restart, Step::Restart};
    static_assert(road.complete());
    return walk(context, road, step);
}

}  // namespace brelin
