#include "mdl_main.h"

#include <cstdint>
#include <optional>

namespace brelin {

namespace {

enum class H { Superfluous, SuperfluousBasionym, Homonym, Unaware, Done };  // H1 to H4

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
        return HomonymQuestion{ScreenId::frmHomoSub, ScreenId::frmHomoName, "53.4"};
    return HomonymQuestion{ScreenId::frmHomoName, ScreenId::frmHomoSub, "53.1, 53.3"};
}

}  // namespace

void runHomonymyStage(Context& context) {
    ChecklistState& st = context.state;
    const std::int16_t kind = st.RankKind;
    const auto homonym = homonymQuestion(kind);

    // Back from the final stage returns to the homonym question; a family subdivision has
    // none, so it comes back to the superfluity question.
    H step = (st.NavResult == NavResult::Back && kind != kinds::SubdivisionOfFamily)
                 ? H::Homonym
                 : H::Superfluous;
    while (step != H::Done) {
        switch (step) {
            case H::Superfluous: {  // H1
                if (kind == kinds::HybridGenus) {
                    step = H::Homonym;
                    break;
                }
                const auto superfl =
                    question<H>(context, ScreenId::frmSuperfl, "52",
                                {.ended = H::Done, .again = H::Superfluous, .back = H::Done});
                if (superfl.unanswered) {
                    step = *superfl.unanswered;
                    break;
                }
                if (superfl.failed()) {
                    if (st.IsOriginalName) {  // the answer has shown the Illegitimate verdict
                        st.CheckEnded = true;
                        return;
                    }
                    step = H::SuperfluousBasionym;
                } else {
                    step = H::Homonym;
                }
                break;
            }

            case H::SuperfluousBasionym: {  // H2; the screen sets its own reference
                const auto basionym = question<H>(
                    context, ScreenId::frmSuperfBas, nullptr,
                    {.ended = H::Done, .again = H::SuperfluousBasionym, .back = H::Superfluous});
                if (basionym.unanswered) {
                    step = *basionym.unanswered;
                    break;
                }
                st.CheckEnded = true;
                return;
            }

            case H::Homonym: {  // H3
                if (!homonym) {
                    step = H::Unaware;
                    break;
                }
                // The slot of the question not asked may hold a "yes" from an earlier name.
                context.screen(homonym->other).ScreenOutcome = "no";
                const H back = kind == kinds::HybridGenus ? H::Done : H::Superfluous;
                const auto asked =
                    question<H>(context, homonym->shown, homonym->ref,
                                {.ended = H::Done, .again = std::nullopt, .back = back});
                step = asked.unanswered.value_or(H::Unaware);
                break;
            }

            case H::Unaware: {  // H4
                if (!homonym) return;
                const bool later = context.screen(ScreenId::frmHomoName).ScreenOutcome == "yes" ||
                                   context.screen(ScreenId::frmHomoSub).ScreenOutcome == "yes";
                if (!later) return;
                // Set again at every showing: Aware leaves "50D.1" behind it.
                const auto unaware =
                    question<H>(context, ScreenId::frmUnaware, homonym->ref,
                                {.ended = H::Done, .again = H::Unaware, .back = H::Homonym});
                if (unaware.unanswered) {
                    step = *unaware.unanswered;
                    break;
                }
                st.CheckEnded = true;
                return;
            }

            case H::Done:
                break;
        }
    }
}

}  // namespace brelin
