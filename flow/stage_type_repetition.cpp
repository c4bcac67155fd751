#include "mdl_main.h"

namespace brelin {

namespace {

enum class T { ValidPartner, IncludeType, Repeat, RepeatIllegit, IncludeTypeFam, RepeatFam, Done };

const char* byKind(std::int16_t kind, const char* genusSubdivision,
                   const char* speciesSubdivision) {
    return kind == kinds::SubdivisionOfGenus ? genusSubdivision : speciesSubdivision;
}

}  // namespace

// T1 partner name; T2 and T3 type included and parent's name repeated, with the decision
// after T3 and T4 for an illegitimate parent; TF1 and TF2 for a subdivision of a family.
// The decisions read the slots of the screens answered earlier in this pass, which keep
// their words while the screens are hidden.
void runTypeRepetitionStage(Context& context) {
    ChecklistState& st = context.state;
    const std::int16_t kind = st.RankKind;
    auto word = [&](ScreenId id) -> const std::string& { return context.screen(id).ScreenOutcome; };

    // A verdict shown by the stage itself: its Back asks the question again, its New Name
    // ends the check. Returns true when the check goes on.
    auto verdictLeftByBackOrEnd = [&](ScreenId verdict) {
        if (verdictLeftByBack(context, verdict)) return true;
        if (!ended(context)) st.CheckEnded = true;
        return false;
    };

    T step = T::ValidPartner;
    while (step != T::Done) {
        switch (step) {
            case T::ValidPartner: {  // T1
                if (!isFamilyRank(kind) && kind != kinds::HybridGenus) {
                    const auto partner = question<T>(
                        context, ScreenId::frmValidPartner, "35.1",
                        {.ended = T::Done, .again = T::ValidPartner, .back = T::Done});
                    if (partner.unanswered) {
                        step = *partner.unanswered;
                        break;
                    }
                    if (partner.failed()) {
                        st.CheckEnded = true;
                        return;
                    }
                }
                if (kind == kinds::SubdivisionOfFamily)
                    step = T::IncludeTypeFam;
                else if (isSubdivision(kind))
                    step = T::IncludeType;
                else
                    step = T::Done;
                break;
            }

            case T::IncludeType: {  // T2
                const auto included = question<T>(
                    context, ScreenId::frmIncludeType, nullptr,
                    {.ended = T::Done, .again = std::nullopt, .back = T::ValidPartner});
                step = included.unanswered.value_or(T::Repeat);
                break;
            }

            case T::Repeat: {  // T3 and the decision after it
                const auto repeat =
                    question<T>(context, ScreenId::frmRepeat, nullptr,
                                {.ended = T::Done, .again = T::Repeat, .back = T::IncludeType});
                if (repeat.unanswered) {
                    step = *repeat.unanswered;
                    break;
                }
                const std::string& included = word(ScreenId::frmIncludeType);
                const std::string& repeated = word(ScreenId::frmRepeat);
                ScreenId verdict = ScreenId::frmInvalid;
                if (repeated == "yes" && included == "yes") {
                    // The autonym cites the article of its own rank, whatever reference an
                    // earlier question of this check left behind.
                    st.ArticleRef = byKind(kind, "22.1", "26.1");
                    verdict = ScreenId::frmAutonym;
                } else if (kind != kinds::SubdivisionOfGenus && st.InfraEpithetFailed) {
                    st.ArticleRef = "24.3";
                } else if (included != repeated && repeated == "no") {
                    st.ArticleRef = byKind(kind, "22.2", "26.2");
                } else if (included != repeated && repeated == "yes") {
                    st.ArticleRef = byKind(kind, "22.4", "27.1");
                } else {
                    step = T::RepeatIllegit;
                    break;
                }
                if (!verdictLeftByBackOrEnd(verdict)) return;
                break;  // T-end: frmRepeat once more
            }

            case T::RepeatIllegit: {  // T4
                if (word(ScreenId::frmIncludeType) != "no" || word(ScreenId::frmRepeat) != "no")
                    return;
                const auto illegit = question<T>(
                    context, ScreenId::frmRepeatIllegit, byKind(kind, "22.5", "27.2"),
                    {.ended = T::Done, .again = T::RepeatIllegit, .back = T::Repeat});
                if (illegit.unanswered) {
                    step = *illegit.unanswered;
                    break;
                }
                if (illegit.failed()) st.CheckEnded = true;
                return;
            }

            case T::IncludeTypeFam: {  // TF1
                const auto included =
                    question<T>(context, ScreenId::frmIncludeTypeFam, nullptr,
                                {.ended = T::Done, .again = std::nullopt, .back = T::Done});
                if (included.unanswered) {
                    step = *included.unanswered;
                    break;
                }
                st.ArticleRef = "19.4";
                step = T::RepeatFam;
                break;
            }

            case T::RepeatFam: {  // TF2 and its decision
                const auto repeat = question<T>(
                    context, ScreenId::frmRepeatFam, "19.4",
                    {.ended = T::Done, .again = T::RepeatFam, .back = T::IncludeTypeFam});
                if (repeat.unanswered) {
                    step = *repeat.unanswered;
                    break;
                }
                const std::string& included = word(ScreenId::frmIncludeTypeFam);
                const std::string& repeated = word(ScreenId::frmRepeatFam);
                const bool differ = (included == "yes" && repeated == "no") ||
                                    (included == "no" && repeated == "yes");
                if (!differ) return;
                if (!verdictLeftByBackOrEnd(ScreenId::frmIncorrect)) return;
                break;  // frmRepeatFam once more
            }

            case T::Done:
                break;
        }
    }
}

}  // namespace brelin
