#include <cstdint>

#include "articles.h"
#include "mdl_main.h"

namespace brelin {

// The final checks: legitimate combination, indicated rank (with the relative order of an
// early work's ranks), known taxon, priority. Back on the first three leaves NavResult at
// Back, so that the homonymy stage is entered by Back at its homonym question.
Step runFinalStep(Context& context, Step step) {
    const std::int16_t kind = context.state.RankKind;
    switch (step) {
        case Step::CombLegit: {
            if (!isEpithet(kind)) return Step::DescRank;
            const auto comb = question<Step>(
                context, ScreenId::frmCombLegit, article::legitimateCombination,
                {.ended = Step::Restart, .again = Step::CombLegit, .back = Step::Homonymy});
            if (comb.unanswered) return *comb.unanswered;
            return comb.failed() ? Step::Restart : Step::DescRank;
        }

        case Step::DescRank: {
            if (!isSubdivision(kind)) return Step::KnownTaxon;
            const auto rank = question<Step>(
                context, ScreenId::frmDescRank, article::rankIndicated,
                {.ended = Step::Restart, .again = Step::DescRank, .back = Step::Homonymy});
            if (rank.unanswered) return *rank.unanswered;
            if (rank.failed()) return Step::Restart;
            if (rank.word() == Outcome::var) return Step::RelOrderVar;
            return Step::KnownTaxon;
        }

        case Step::RelOrderVar: {  // "37.1-3" still stands for its verdict
            if (context.screen(ScreenId::frmDescRank).ScreenOutcome != Outcome::var)
                return Step::KnownTaxon;
            const auto ranks = question<Step>(
                context, ScreenId::frmRelOrderVar, nullptr,
                {.ended = Step::Restart, .again = Step::RelOrderVar, .back = Step::Homonymy});
            if (ranks.unanswered) return *ranks.unanswered;
            return ranks.failed() ? Step::Restart : Step::KnownTaxon;
        }

        case Step::KnownTaxon: {  // its only verdict shows no reference
            // Back to the last final-stage question this kind was shown.
            const Step back = isSubdivision(kind) ? Step::DescRank
                              : isEpithet(kind)   ? Step::CombLegit
                                                  : Step::Homonymy;
            const auto taxon =
                question<Step>(context, ScreenId::frmKnownTaxon, nullptr,
                               {.ended = Step::Restart, .again = Step::KnownTaxon, .back = back});
            if (taxon.unanswered) return *taxon.unanswered;
            return taxon.failed() ? Step::Restart : Step::Priority;
        }

        case Step::Priority: {  // every answer ends at a verdict
            const auto priority = question<Step>(
                context, ScreenId::frmPriority, article::priority,
                {.ended = Step::Restart, .again = Step::Priority, .back = Step::KnownTaxon});
            if (priority.unanswered) return *priority.unanswered;
            return Step::Restart;
        }

        default:
            return Step::Restart;
    }
}

}  // namespace brelin
