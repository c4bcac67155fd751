#include "articles.h"
#include "code_dates.h"
#include "mdl_main.h"
#include "road.h"

namespace brelin {

namespace {

// Names from the years in which the proscribed works appeared, for the kinds they name.
bool mayBeFromAProscribedWork(Context& context) {
    const ChecklistState& st = context.state;
    return isOneOf(st.RankKind, {kinds::Genus, kinds::Species, kinds::SubdivisionOfSpecies}) &&
           (codeDate::proscribedWorksEarly.contain(st.PubYear) ||
            codeDate::proscribedWorksLate.contain(st.PubYear));
}

bool mayBeConserved(Context& context) {
    return isOneOf(context.state.RankKind, {kinds::Family, kinds::Genus, kinds::SubdivisionOfGenus,
                                            kinds::Species, kinds::HybridSpecies});
}

bool subdivision(Context& context) {
    return isSubdivision(context.state.RankKind);
}

// A conserved family name is correct outright, with the reference of conservation standing;
// any other conserved name is asked for an earlier synonym not listed.
Next<Step> conserved(Context& context) {
    if (context.state.RankKind == kinds::Family) return FlowVerdict{ScreenId::frmCorrect};
    return Step::ConserveUnlisted;
}

// Whatever road led out of the conservation question, a conserved or rejected name has had
// its verdict and never goes on to the relative order.
Next<Step> afterConservation(Context& context) {
    const Outcome word = context.screen(ScreenId::frmConserve).ScreenOutcome;
    if (word == Outcome::reject || word == Outcome::conserve) return Step::Restart;
    return Step::RelativeOrder;
}

// Back on any question of the stage but the unlisted synonym leads to the year screen.
constexpr Row<Step> kStatus[] = {
    {.at = Step::Proscribed,
     .screen = ScreenId::frmProscribed,
     .article = article::proscribedWork,
     .shownWhen = mayBeFromAProscribedWork,
     .skipped = Step::Conserve,
     .again = Step::Proscribed,
     .back = Step::Year,
     .words = {{Outcome::fail, Step::Restart}},
     .otherwise = Step::Conserve},
    {.at = Step::Conserve,
     .screen = ScreenId::frmConserve,
     .article = article::conservation,
     .shownWhen = mayBeConserved,
     .skipped = Step::RelativeOrder,
     .again = Step::Conserve,
     .back = Step::Year,
     .words = {{Outcome::conserve, conserved}},
     .otherwise = afterConservation},
    {.at = Step::ConserveUnlisted,  // both answers open a verdict that shows "14"
     .screen = ScreenId::frmConserveUnlist,
     .again = Step::ConserveUnlisted,
     .back = Step::Conserve,
     .otherwise = afterConservation},
    {.at = Step::RelativeOrder,  // also the way back from the name-form stage
     .screen = ScreenId::frmRelOrder,
     .article = article::relativeOrderOfRanks,
     .shownWhen = subdivision,
     .skipped = Step::NameForm,
     .again = Step::RelativeOrder,
     .back = Step::Year,
     .words = {{Outcome::fail, Step::Restart}},
     .otherwise = Step::NameForm},
};

}  // namespace

// The status stage: proscribed works, conservation (with the unlisted earlier synonym for a
// conserved name other than a family name), relative order of ranks.
Step runStatusStep(Context& context, Step step) {
    static constexpr Road<Step> road{kStatus, Step::Restart, Step::Restart};
    static_assert(road.complete());
    return walk(context, road, step);
}

}  // namespace brelin
