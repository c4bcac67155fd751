#include "articles.h"
#include "code_dates.h"
#include "mdl_main.h"

namespace brelin {

namespace {

// The stage's questions in the order of the road, and its end.
enum class ValidPublicationStep {
    KindOfName,
    BasIllegit,
    Desc,
    TypeRequired,
    TypeCit,
    CombMade,
    CombBas,
    Piecemeal,
    Done
};

}  // namespace

// The conditions of valid publication that depend on whether the name is original or based
// on an earlier name. Reports through NavResult (Back from frmKindOfName) and CheckEnded.
// A hybrid genus never comes here: the main loop passes it on to the homonymy stage.
void runValidPublicationStage(Context& context) {
    ChecklistState& st = context.state;
    const auto kind = st.RankKind;
    const auto year = st.PubYear;

    // Entry by Back from the homonymy stage lands on the last question of the road taken.
    ValidPublicationStep step = ValidPublicationStep::KindOfName;
    if (st.NavResult == NavResult::Back)
        step = st.IsOriginalName ? ValidPublicationStep::Desc : ValidPublicationStep::CombBas;

    // A question that may open the Invalid verdict: Again asks it once more, Back and a pass
    // lead to the steps given. A "fail" ends the check; the verdict has already been shown.
    auto verdictQuestion = [&](ScreenId id, const char* ref, ValidPublicationStep back,
                               ValidPublicationStep pass) {
        const auto asked = question<ValidPublicationStep>(
            context, id, ref, {.ended = ValidPublicationStep::Done, .again = step, .back = back});
        if (asked.unanswered) return *asked.unanswered;
        if (asked.failed()) {
            st.CheckEnded = true;
            return ValidPublicationStep::Done;
        }
        return pass;
    };

    while (step != ValidPublicationStep::Done) {
        switch (step) {
            case ValidPublicationStep::KindOfName: {
                const auto kindOfName =
                    question<ValidPublicationStep>(context, ScreenId::frmKindOfName, nullptr,
                                                   {.ended = ValidPublicationStep::Done,
                                                    .again = std::nullopt,
                                                    .back = ValidPublicationStep::Done});
                if (kindOfName.unanswered) return;
                st.IsOriginalName = kindOfName.word() == Outcome::original;
                // These rules go by the order of the kinds on the rank screen: below a genus.
                step = (!st.IsOriginalName && kind > kinds::Genus)
                           ? ValidPublicationStep::BasIllegit
                           : ValidPublicationStep::Desc;
                break;
            }
            case ValidPublicationStep::BasIllegit: {  // not an original name, below genus
                const auto basionym =
                    question<ValidPublicationStep>(context, ScreenId::frmBasIllegit, nullptr,
                                                   {.ended = ValidPublicationStep::Done,
                                                    .again = std::nullopt,
                                                    .back = ValidPublicationStep::KindOfName});
                if (basionym.unanswered) {
                    step = *basionym.unanswered;
                    break;
                }
                // A name on an illegitimate basionym is a new name on the earlier description.
                if (basionym.word() == Outcome::illegit) st.IsOriginalName = true;
                step = ValidPublicationStep::Desc;
                break;
            }
            case ValidPublicationStep::Desc:  // an original name
                if (!st.IsOriginalName) {
                    step = ValidPublicationStep::CombMade;
                    break;
                }
                step = verdictQuestion(ScreenId::frmDesc, article::description,
                                       ValidPublicationStep::KindOfName,
                                       ValidPublicationStep::TypeRequired);
                break;
            case ValidPublicationStep::TypeRequired:  // from 1958, genera and below
                if (codeDate::typeIndicated.before(year)) {
                    step = ValidPublicationStep::Piecemeal;
                    break;
                }
                if (isFamilyRank(kind)) {
                    step = ValidPublicationStep::TypeCit;
                    break;
                }
                step = verdictQuestion(ScreenId::frmTypeRequired, article::typeIndicated,
                                       ValidPublicationStep::Desc, ValidPublicationStep::TypeCit);
                break;
            case ValidPublicationStep::TypeCit:  // from 1990, species and below
                if (kind <= kinds::SubdivisionOfGenus || codeDate::typeInstitution.before(year)) {
                    step = ValidPublicationStep::Piecemeal;
                    break;
                }
                step = verdictQuestion(ScreenId::frmTypeCit, article::typeCitation,
                                       ValidPublicationStep::TypeRequired,
                                       ValidPublicationStep::Piecemeal);
                break;
            case ValidPublicationStep::CombMade:  // a combination below genus
                if (kind <= kinds::Genus) {
                    step = ValidPublicationStep::CombBas;
                    break;
                }
                step = verdictQuestion(ScreenId::frmCombMade, article::combinationMade,
                                       ValidPublicationStep::KindOfName,
                                       ValidPublicationStep::CombBas);
                break;
            case ValidPublicationStep::CombBas:  // the basionym, for every combination
                step = verdictQuestion(ScreenId::frmCombBas, article::basionymReference,
                                       ValidPublicationStep::KindOfName,
                                       ValidPublicationStep::Piecemeal);
                break;
            case ValidPublicationStep::Piecemeal:  // from 1973
                if (codeDate::descriptionInParts.before(year)) return;
                step = verdictQuestion(
                    ScreenId::frmDescrPiecemeal, article::piecemealDescription,
                    st.IsOriginalName ? ValidPublicationStep::Desc : ValidPublicationStep::CombBas,
                    ValidPublicationStep::Done);
                break;
            case ValidPublicationStep::Done:
                break;
        }
    }
}

}  // namespace brelin
