#include "articles.h"
#include "code_dates.h"
#include "mdl_main.h"

namespace brelin {

namespace {

// The years in which the proscribed works appeared, both ranges inclusive.
bool inProscribedYears(std::int16_t year) {
    return codeDate::proscribedWorksEarly.contain(year) ||
           codeDate::proscribedWorksLate.contain(year);
}

// Whatever road led out of the conservation question, a conserved or rejected name has
// had its verdict and never goes on to the relative order.
Step afterConservation(Context& context) {
    const Outcome word = context.screen(ScreenId::frmConserve).ScreenOutcome;
    if (word == Outcome::reject || word == Outcome::conserve) return Step::Restart;
    return Step::RelativeOrder;
}

}  // namespace

// One step of the status stage: proscribed works, conservation (with the unlisted earlier
// synonym for a conserved name other than a family name), relative order of ranks. Back on
// any of its screens but frmConserveUnlist leads to the year screen.
Step runStatusStep(Context& context, Step step) {
    const ChecklistState& st = context.state;
    const std::int16_t kind = st.RankKind;
    switch (step) {
        case Step::Proscribed: {  // in the years the proscribed works appeared
            if (!isOneOf(kind, {kinds::Genus, kinds::Species, kinds::SubdivisionOfSpecies}) ||
                !inProscribedYears(st.PubYear))
                return Step::Conserve;
            const auto proscribed = question<Step>(
                context, ScreenId::frmProscribed, article::proscribedWork,
                {.ended = Step::Restart, .again = Step::Proscribed, .back = Step::Year});
            if (proscribed.unanswered) return *proscribed.unanswered;
            return proscribed.failed() ? Step::Restart : Step::Conserve;
        }

        case Step::Conserve: {
            if (!isOneOf(kind, {kinds::Family, kinds::Genus, kinds::SubdivisionOfGenus,
                                kinds::Species, kinds::HybridSpecies}))
                return Step::RelativeOrder;
            const auto conserve = question<Step>(
                context, ScreenId::frmConserve, article::conservation,
                {.ended = Step::Restart, .again = Step::Conserve, .back = Step::Year});
            if (conserve.unanswered) return *conserve.unanswered;
            if (conserve.word() == Outcome::conserve) {
                if (kind != kinds::Family) return Step::ConserveUnlisted;
                // A conserved family name is correct outright; ArticleRef is still "14".
                return verdictLeftByBack(context, ScreenId::frmCorrect) ? Step::Conserve
                                                                        : Step::Restart;
            }
            return afterConservation(context);
        }

        case Step::ConserveUnlisted: {  // after "conserve", for all but a family name
            const auto unlisted = question<Step>(
                context, ScreenId::frmConserveUnlist, nullptr,
                {.ended = Step::Restart, .again = Step::ConserveUnlisted, .back = Step::Conserve});
            if (unlisted.unanswered) return *unlisted.unanswered;
            return afterConservation(context);
        }

        case Step::RelativeOrder: {  // also the way back from the name-form stage
            if (!isSubdivision(kind)) return Step::NameForm;
            const auto order = question<Step>(
                context, ScreenId::frmRelOrder, article::relativeOrderOfRanks,
                {.ended = Step::Restart, .again = Step::RelativeOrder, .back = Step::Year});
            if (order.unanswered) return *order.unanswered;
            return order.failed() ? Step::Restart : Step::NameForm;
        }

        default:
            return Step::NameForm;
    }
}

}  // namespace brelin
