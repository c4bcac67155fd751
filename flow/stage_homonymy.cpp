#include <cstdint>

#include "articles.h"
#include "mdl_main.h"
#include "road.h"

namespace brelin {

namespace {

// The stage's questions, and its ends.
enum class HomonymyStep {
    Superfluous,
    SuperfluousBasionym,
    HomonymOfName,
    HomonymOfSubdivision,
    Unaware,
    Done,
    Ended
};
using H = HomonymyStep;

bool notAHybridGenus(Context& context) {
    return context.state.RankKind != kinds::HybridGenus;
}

// The homonym question a kind is asked; a subdivision of a family has none.
Next<H> homonymQuestion(Context& context) {
    const std::int16_t kind = context.state.RankKind;
    if (kind == kinds::SubdivisionOfFamily) return H::Unaware;
    return isSubdivision(kind) ? H::HomonymOfSubdivision : H::HomonymOfName;
}

// An original name found superfluous has had its Illegitimate verdict; a combination is asked
// about its basionym.
Next<H> superfluous(Context& context) {
    if (context.state.IsOriginalName) return H::Ended;
    return H::SuperfluousBasionym;
}

// The slot of the question not asked may hold a "yes" from an earlier name.
void clearSubdivisionSlot(Context& context) {
    context.screen(ScreenId::frmHomoSub).ScreenOutcome = Outcome::no;
}

void clearNameSlot(Context& context) {
    context.screen(ScreenId::frmHomoName).ScreenOutcome = Outcome::no;
}

// A hybrid genus meets no superfluity question: Back leaves the stage.
Next<H> backFromHomonym(Context& context) {
    return context.state.RankKind == kinds::HybridGenus ? H::Done : H::Superfluous;
}

// A later homonym, tested again at every showing: was its author unaware?
bool laterHomonym(Context& context) {
    if (context.state.RankKind == kinds::SubdivisionOfFamily) return false;
    return context.screen(ScreenId::frmHomoName).ScreenOutcome == Outcome::yes ||
           context.screen(ScreenId::frmHomoSub).ScreenOutcome == Outcome::yes;
}

// The homonym question's reference, set again at every showing: Aware leaves "50D.1" behind it.
const char* homonymArticle(const ChecklistState& state) {
    return isSubdivision(state.RankKind) ? article::homonymOfSubdivision : article::homonym;
}

constexpr Row<H> kHomonymy[] = {
    {.at = H::Superfluous,
     .screen = ScreenId::frmSuperfl,
     .article = article::superfluous,
     .shownWhen = notAHybridGenus,
     .skipped = homonymQuestion,
     .again = H::Superfluous,
     .back = H::Done,
     .words = {{Outcome::fail, superfluous}},
     .otherwise = homonymQuestion},
    {.at = H::SuperfluousBasionym,  // the screen sets its own reference
     .screen = ScreenId::frmSuperfBas,
     .again = H::SuperfluousBasionym,
     .back = H::Superfluous,
     .otherwise = H::Ended},
    {.at = H::HomonymOfName,
     .screen = ScreenId::frmHomoName,
     .article = article::homonym,
     .before = clearSubdivisionSlot,
     .back = backFromHomonym,
     .otherwise = H::Unaware},
    {.at = H::HomonymOfSubdivision,
     .screen = ScreenId::frmHomoSub,
     .article = article::homonymOfSubdivision,
     .before = clearNameSlot,
     .back = backFromHomonym,
     .otherwise = H::Unaware},
    {.at = H::Unaware,
     .screen = ScreenId::frmUnaware,
     .article = homonymArticle,
     .shownWhen = laterHomonym,
     .skipped = H::Done,
     .again = H::Unaware,
     .back = homonymQuestion,
     .otherwise = H::Ended},
};

}  // namespace

void runHomonymyStage(Context& context) {
    static constexpr Road<H> road{kHomonymy, H::Done, H::Ended};
    static_assert(road.complete());
    // Back from the final stage returns to the homonym question; a family subdivision has
    // none, so it comes back to the superfluity question.
    const bool byBack = context.state.NavResult == NavResult::Back;
    const bool hasHomonymQuestion = context.state.RankKind != kinds::SubdivisionOfFamily;
    walkStage(context, road,
              byBack && hasHomonymQuestion ? homonymQuestion(context).to : H::Superfluous);
}

}  // namespace brelin
