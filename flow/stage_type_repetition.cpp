#include "articles.h"
#include "mdl_main.h"

namespace brelin {

namespace {

// The stage's questions, and its end.
enum class TypeRepetitionStep {
    ValidPartner,
    IncludeType,
    Repeat,
    RepeatIllegit,
    IncludeTypeFam,
    RepeatFam,
    Done
};

const char* byKind(std::int16_t kind, const char* genusSubdivision,
                   const char* speciesSubdivision) {
    return kind == kinds::SubdivisionOfGenus ? genusSubdivision : speciesSubdivision;
}

}  // namespace

// Is the partner name valid; then, for a subdivision of a genus or species, is the type of
// the parent included and its name repeated, with the decision after the repetition and
// the question of an illegitimate parent; for a subdivision of a family the same pair.
// The decisions read the slots of the screens answered earlier in this pass, which keep
// their words while the screens are hidden.
void runTypeRepetitionStage(Context& context) {
    ChecklistState& st = context.state;
    const std::int16_t kind = st.RankKind;
    auto word = [&](ScreenId id) { return context.screen(id).ScreenOutcome; };

    // A verdict shown by the stage itself: its Back asks the question again, its New Name
    // ends the check. Returns true when the check goes on.
    auto verdictLeftByBackOrEnd = [&](ScreenId verdict) {
        if (verdictLeftByBack(context, verdict)) return true;
        if (!ended(context)) st.CheckEnded = true;
        return false;
    };

    TypeRepetitionStep step = TypeRepetitionStep::ValidPartner;
    while (step != TypeRepetitionStep::Done) {
        switch (step) {
            case TypeRepetitionStep::ValidPartner: {
                if (!isFamilyRank(kind) && kind != kinds::HybridGenus) {
                    const auto partner = question<TypeRepetitionStep>(
                        context, ScreenId::frmValidPartner, article::partnerName,
                        {.ended = TypeRepetitionStep::Done,
                         .again = TypeRepetitionStep::ValidPartner,
                         .back = TypeRepetitionStep::Done});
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
                    step = TypeRepetitionStep::IncludeTypeFam;
                else if (isSubdivision(kind))
                    step = TypeRepetitionStep::IncludeType;
                else
                    step = TypeRepetitionStep::Done;
                break;
            }

            case TypeRepetitionStep::IncludeType: {
                const auto included =
                    question<TypeRepetitionStep>(context, ScreenId::frmIncludeType, nullptr,
                                                 {.ended = TypeRepetitionStep::Done,
                                                  .again = std::nullopt,
                                                  .back = TypeRepetitionStep::ValidPartner});
                step = included.unanswered.value_or(TypeRepetitionStep::Repeat);
                break;
            }

            case TypeRepetitionStep::Repeat: {  // and the decision after it
                const auto repeat =
                    question<TypeRepetitionStep>(context, ScreenId::frmRepeat, nullptr,
                                                 {.ended = TypeRepetitionStep::Done,
                                                  .again = TypeRepetitionStep::Repeat,
                                                  .back = TypeRepetitionStep::IncludeType});
                if (repeat.unanswered) {
                    step = *repeat.unanswered;
                    break;
                }
                const Outcome included = word(ScreenId::frmIncludeType);
                const Outcome repeated = word(ScreenId::frmRepeat);
                ScreenId verdict = ScreenId::frmInvalid;
                if (repeated == Outcome::yes && included == Outcome::yes) {
                    // The autonym cites the article of its own rank, whatever reference an
                    // earlier question of this check left behind.
                    st.ArticleRef =
                        byKind(kind, article::autonymBelowGenus, article::autonymBelowSpecies);
                    verdict = ScreenId::frmAutonym;
                } else if (kind != kinds::SubdivisionOfGenus && st.InfraEpithetFailed) {
                    st.ArticleRef = article::infraspecificEpithet;
                } else if (included != repeated && repeated == Outcome::no) {
                    st.ArticleRef = byKind(kind, article::typeWithoutRepetitionBelowGenus,
                                           article::typeWithoutRepetitionBelowSpecies);
                } else if (included != repeated && repeated == Outcome::yes) {
                    st.ArticleRef = byKind(kind, article::repetitionWithoutTypeBelowGenus,
                                           article::repetitionWithoutTypeBelowSpecies);
                } else {
                    step = TypeRepetitionStep::RepeatIllegit;
                    break;
                }
                if (!verdictLeftByBackOrEnd(verdict)) return;
                break;  // the verdict's Back: frmRepeat once more
            }

            case TypeRepetitionStep::RepeatIllegit: {  // neither included nor repeated
                if (word(ScreenId::frmIncludeType) != Outcome::no ||
                    word(ScreenId::frmRepeat) != Outcome::no)
                    return;
                const auto illegit = question<TypeRepetitionStep>(
                    context, ScreenId::frmRepeatIllegit,
                    byKind(kind, article::neitherBelowGenus, article::neitherBelowSpecies),
                    {.ended = TypeRepetitionStep::Done,
                     .again = TypeRepetitionStep::RepeatIllegit,
                     .back = TypeRepetitionStep::Repeat});
                if (illegit.unanswered) {
                    step = *illegit.unanswered;
                    break;
                }
                if (illegit.failed()) st.CheckEnded = true;
                return;
            }

            case TypeRepetitionStep::IncludeTypeFam: {  // a subdivision of a family
                const auto included =
                    question<TypeRepetitionStep>(context, ScreenId::frmIncludeTypeFam, nullptr,
                                                 {.ended = TypeRepetitionStep::Done,
                                                  .again = std::nullopt,
                                                  .back = TypeRepetitionStep::Done});
                if (included.unanswered) {
                    step = *included.unanswered;
                    break;
                }
                st.ArticleRef = article::familySubdivisionType;
                step = TypeRepetitionStep::RepeatFam;
                break;
            }

            case TypeRepetitionStep::RepeatFam: {  // and its decision
                const auto repeat = question<TypeRepetitionStep>(
                    context, ScreenId::frmRepeatFam, article::familySubdivisionType,
                    {.ended = TypeRepetitionStep::Done,
                     .again = TypeRepetitionStep::RepeatFam,
                     .back = TypeRepetitionStep::IncludeTypeFam});
                if (repeat.unanswered) {
                    step = *repeat.unanswered;
                    break;
                }
                const Outcome included = word(ScreenId::frmIncludeTypeFam);
                const Outcome repeated = word(ScreenId::frmRepeatFam);
                const bool differ = (included == Outcome::yes && repeated == Outcome::no) ||
                                    (included == Outcome::no && repeated == Outcome::yes);
                if (!differ) return;
                if (!verdictLeftByBackOrEnd(ScreenId::frmIncorrect)) return;
                break;  // frmRepeatFam once more
            }

            case TypeRepetitionStep::Done:
                break;
        }
    }
}

}  // namespace brelin
