#include <cstdint>
#include <optional>

#include "articles.h"
#include "mdl_main.h"

namespace brelin {

namespace {

// The stage's questions, and its end.
enum class HomonymyStep { Superfluous, SuperfluousBasionym, Homonym, Unaware, Done };

// The homonym question a kind is asked, with the article it rests on; a subdivision of a
// family has none.
struct HomonymQuestion {
    ScreenId shown;
    ScreenId other;
    const char* ref;
};

std::optional<HomonymQuestion> homonymQuestion(std::int16_t kind) {
    if (kind == kinds::SubdivisionOfFamily) return std::nullopt;
    if (isSubdivision(kind))
        return HomonymQuestion{ScreenId::frmHomoSub, ScreenId::frmHomoName,
                               article::homonymOfSubdivision};
    return HomonymQuestion{ScreenId::frmHomoName, ScreenId::frmHomoSub, article::homonym};
}

}  // namespace

void runHomonymyStage(Context& context) {
    ChecklistState& st = context.state;
    const std::int16_t kind = st.RankKind;
    const auto homonym = homonymQuestion(kind);

    // Back from the final stage returns to the homonym question; a family subdivision has
    // none, so it comes back to the superfluity question.
    HomonymyStep step = (st.NavResult == NavResult::Back && kind != kinds::SubdivisionOfFamily)
                            ? HomonymyStep::Homonym
                            : HomonymyStep::Superfluous;
    while (step != HomonymyStep::Done) {
        switch (step) {
            case HomonymyStep::Superfluous: {
                if (kind == kinds::HybridGenus) {
                    step = HomonymyStep::Homonym;
                    break;
                }
                const auto superfl =
                    question<HomonymyStep>(context, ScreenId::frmSuperfl, article::superfluous,
                                           {.ended = HomonymyStep::Done,
                                            .again = HomonymyStep::Superfluous,
                                            .back = HomonymyStep::Done});
                if (superfl.unanswered) {
                    step = *superfl.unanswered;
                    break;
                }
                if (superfl.failed()) {
                    if (st.IsOriginalName) {  // the answer has shown the Illegitimate verdict
                        st.CheckEnded = true;
                        return;
                    }
                    step = HomonymyStep::SuperfluousBasionym;
                } else {
                    step = HomonymyStep::Homonym;
                }
                break;
            }

            case HomonymyStep::SuperfluousBasionym: {  // the screen sets its own reference
                const auto basionym =
                    question<HomonymyStep>(context, ScreenId::frmSuperfBas, nullptr,
                                           {.ended = HomonymyStep::Done,
                                            .again = HomonymyStep::SuperfluousBasionym,
                                            .back = HomonymyStep::Superfluous});
                if (basionym.unanswered) {
                    step = *basionym.unanswered;
                    break;
                }
                st.CheckEnded = true;
                return;
            }

            case HomonymyStep::Homonym: {
                if (!homonym) {
                    step = HomonymyStep::Unaware;
                    break;
                }
                // The slot of the question not asked may hold a "yes" from an earlier name.
                context.screen(homonym->other).ScreenOutcome = Outcome::no;
                const HomonymyStep back =
                    kind == kinds::HybridGenus ? HomonymyStep::Done : HomonymyStep::Superfluous;
                const auto asked = question<HomonymyStep>(
                    context, homonym->shown, homonym->ref,
                    {.ended = HomonymyStep::Done, .again = std::nullopt, .back = back});
                step = asked.unanswered.value_or(HomonymyStep::Unaware);
                break;
            }

            case HomonymyStep::Unaware: {  // a later homonym: was its author unaware?
                if (!homonym) return;
                const bool later =
                    context.screen(ScreenId::frmHomoName).ScreenOutcome == Outcome::yes ||
                    context.screen(ScreenId::frmHomoSub).ScreenOutcome == Outcome::yes;
                if (!later) return;
                // Set again at every showing: Aware leaves "50D.1" behind it.
                const auto unaware =
                    question<HomonymyStep>(context, ScreenId::frmUnaware, homonym->ref,
                                           {.ended = HomonymyStep::Done,
                                            .again = HomonymyStep::Unaware,
                                            .back = HomonymyStep::Homonym});
                if (unaware.unanswered) {
                    step = *unaware.unanswered;
                    break;
                }
                st.CheckEnded = true;
                return;
            }

            case HomonymyStep::Done:
                break;
        }
    }
}

}  // namespace brelin
