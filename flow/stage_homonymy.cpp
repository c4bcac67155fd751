#include "mdl_main.h"

#include <cstdint>
#include <optional>

namespace brelin {

namespace {

enum class H { Superfluous, SuperfluousBasionym, Homonym, Unaware };  // H1 to H4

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
    H step = (st.NavResult == NavResult::Back && kind != kinds::SubdivisionOfFamily) ? H::Homonym
                                                                                : H::Superfluous;
    for (;;) {
        switch (step) {
            case H::Superfluous: {  // H1
                if (kind == kinds::HybridGenus) {
                    step = H::Homonym;
                    break;
                }
                Screen& superfl = ask(context, ScreenId::frmSuperfl, "52");
                if (ended(context)) return;
                if (st.NavResult == NavResult::Again) break;
                if (st.NavResult == NavResult::Back) return;
                if (superfl.ScreenOutcome == "fail") {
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

            case H::SuperfluousBasionym:  // H2; the screen sets its own reference
                ask(context, ScreenId::frmSuperfBas);
                if (ended(context)) return;
                if (st.NavResult == NavResult::Again) break;
                if (st.NavResult == NavResult::Back) {
                    step = H::Superfluous;
                    break;
                }
                st.CheckEnded = true;
                return;

            case H::Homonym:  // H3
                if (!homonym) {
                    step = H::Unaware;
                    break;
                }
                // The slot of the question not asked may hold a "yes" from an earlier name.
                context.screen(homonym->other).ScreenOutcome = "no";
                ask(context, homonym->shown, homonym->ref);
                if (ended(context)) return;
                if (st.NavResult == NavResult::Back) {
                    if (kind == kinds::HybridGenus) return;
                    step = H::Superfluous;
                    break;
                }
                step = H::Unaware;
                break;

            case H::Unaware: {  // H4
                if (!homonym) return;
                const bool later = context.screen(ScreenId::frmHomoName).ScreenOutcome == "yes" ||
                                   context.screen(ScreenId::frmHomoSub).ScreenOutcome == "yes";
                if (!later) return;
                // Set again at every showing: Aware leaves "50D.1" behind it.
                ask(context, ScreenId::frmUnaware, homonym->ref);
                if (ended(context)) return;
                if (st.NavResult == NavResult::Again) break;
                if (st.NavResult == NavResult::Back) {
                    step = H::Homonym;
                    break;
                }
                st.CheckEnded = true;
                return;
            }
        }
    }
}

}  // namespace brelin
