#include "articles.h"
#include "mdl_main.h"
#include "road.h"

namespace brelin {

namespace {

bool epithet(Context& context) {
    return isEpithet(context.state.RankKind);
}

bool subdivision(Context& context) {
    return isSubdivision(context.state.RankKind);
}

// An early subdivision of a species whose rank was not clearly indicated.
bool rankLeftOpen(Context& context) {
    return context.screen(ScreenId::frmDescRank).ScreenOutcome == Outcome::var;
}

// Back to the last question of the stage this kind was shown, or into the homonymy stage.
Next<Step> backFromKnownTaxon(Context& context) {
    const std::int16_t kind = context.state.RankKind;
    if (isSubdivision(kind)) return Step::DescRank;
    if (isEpithet(kind)) return Step::CombLegit;
    return Step::Homonymy;
}

// Back on the first three questions leaves NavResult at Back, so that the homonymy stage is
// entered by Back at its homonym question.
constexpr Row<Step> kFinal[] = {
    {.at = Step::CombLegit,
     .screen = ScreenId::frmCombLegit,
     .article = article::legitimateCombination,
     .shownWhen = epithet,
     .skipped = Step::DescRank,
     .again = Step::CombLegit,
     .back = Step::Homonymy,
     .words = {{Outcome::fail, Step::Restart}},
     .otherwise = Step::DescRank},
    {.at = Step::DescRank,
     .screen = ScreenId::frmDescRank,
     .article = article::rankIndicated,
     .shownWhen = subdivision,
     .skipped = Step::KnownTaxon,
     .again = Step::DescRank,
     .back = Step::Homonymy,
     .words = {{Outcome::fail, Step::Restart}, {Outcome::var, Step::RelOrderVar}},
     .otherwise = Step::KnownTaxon},
    {.at = Step::RelOrderVar,  // the rank's reference still stands for its verdict
     .screen = ScreenId::frmRelOrderVar,
     .shownWhen = rankLeftOpen,
     .skipped = Step::KnownTaxon,
     .again = Step::RelOrderVar,
     .back = Step::Homonymy,
     .words = {{Outcome::fail, Step::Restart}},
     .otherwise = Step::KnownTaxon},
    {.at = Step::KnownTaxon,  // its only verdict shows no reference
     .screen = ScreenId::frmKnownTaxon,
     .again = Step::KnownTaxon,
     .back = backFromKnownTaxon,
     .words = {{Outcome::fail, Step::Restart}},
     .otherwise = Step::Priority},
    {.at = Step::Priority,  // every answer ends at a verdict
     .screen = ScreenId::frmPriority,
     .article = article::priority,
     .again = Step::Priority,
     .back = Step::KnownTaxon,
     .otherwise = Step::Restart},
};

}  // namespace

// The final checks: legitimate combination, indicated rank (with the relative order of an
// early work's ranks), known taxon, priority.
Step runFinalStep(Context& context, Step step) {
    static constexpr Road<Step> road{kFinal, Step::Restart, Step::Restart};
    static_assert(road.complete());
    return walk(context, road, step);
}

}  // namespace brelin
