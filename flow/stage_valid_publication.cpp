#include "mdl_main.h"

namespace brelin {

namespace {

// The stage's own steps, V1 to V8, and its end.
enum class V {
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
    V step = V::KindOfName;
    if (st.NavResult == NavResult::Back) step = st.IsOriginalName ? V::Desc : V::CombBas;

    // A question that may open the Invalid verdict: Again asks it once more, Back and a pass
    // lead to the steps given. A "fail" ends the check; the verdict has already been shown.
    auto verdictQuestion = [&](ScreenId id, const char* ref, V back, V pass) {
        const auto asked =
            question<V>(context, id, ref, {.ended = V::Done, .again = step, .back = back});
        if (asked.unanswered) return *asked.unanswered;
        if (asked.failed()) {
            st.CheckEnded = true;
            return V::Done;
        }
        return pass;
    };

    while (step != V::Done) {
        switch (step) {
            case V::KindOfName: {  // V1
                const auto kindOfName =
                    question<V>(context, ScreenId::frmKindOfName, nullptr,
                                {.ended = V::Done, .again = std::nullopt, .back = V::Done});
                if (kindOfName.unanswered) return;
                st.IsOriginalName = kindOfName.screen.control("optOriginal").checked;
                step = (!st.IsOriginalName && isEpithet(kind)) ? V::BasIllegit : V::Desc;
                break;
            }
            case V::BasIllegit: {  // V2
                const auto basionym =
                    question<V>(context, ScreenId::frmBasIllegit, nullptr,
                                {.ended = V::Done, .again = std::nullopt, .back = V::KindOfName});
                if (basionym.unanswered) {
                    step = *basionym.unanswered;
                    break;
                }
                // A name on an illegitimate basionym is a new name on the earlier description.
                if (basionym.word() == "illegit") st.IsOriginalName = true;
                step = V::Desc;
                break;
            }
            case V::Desc:  // V3
                if (!st.IsOriginalName) {
                    step = V::CombMade;
                    break;
                }
                step = verdictQuestion(ScreenId::frmDesc, "38, 39", V::KindOfName, V::TypeRequired);
                break;
            case V::TypeRequired:  // V4: from 1958, genera and below
                if (year <= 1957) {
                    step = V::Piecemeal;
                    break;
                }
                if (isFamilyRank(kind)) {
                    step = V::TypeCit;
                    break;
                }
                step =
                    verdictQuestion(ScreenId::frmTypeRequired, "40.1, 40.6", V::Desc, V::TypeCit);
                break;
            case V::TypeCit:  // V5: from 1990, species and below
                if (!isSpeciesRank(kind) || year <= 1989) {
                    step = V::Piecemeal;
                    break;
                }
                step = verdictQuestion(ScreenId::frmTypeCit, "40.4, 40.7", V::TypeRequired,
                                       V::Piecemeal);
                break;
            case V::CombMade:  // V6: below genus
                if (!isEpithet(kind)) {
                    step = V::CombBas;
                    break;
                }
                step = verdictQuestion(ScreenId::frmCombMade, "35.2", V::KindOfName, V::CombBas);
                break;
            case V::CombBas:  // V7
                step = verdictQuestion(ScreenId::frmCombBas, "41", V::KindOfName, V::Piecemeal);
                break;
            case V::Piecemeal:  // V8: from 1973
                if (year <= 1972) return;
                step = verdictQuestion(ScreenId::frmDescrPiecemeal, "33.1",
                                       st.IsOriginalName ? V::Desc : V::CombBas, V::Done);
                break;
            case V::Done:
                break;
        }
    }
}

}  // namespace brelin
