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

// Where a question that may open the Invalid verdict leads: Again to itself, Back and a pass
// to the steps given. A "fail" always ends the check; the verdict has already been shown.
struct Road {
    V self;
    V back;
    V pass;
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

    // Shows a verdict-opening question and returns the next step, or Done with CheckEnded
    // raised on "fail". NavResult is read before the word, as everywhere in the flow.
    auto question = [&](ScreenId id, const char* ref, Road road) {
        Screen& screen = ask(context, id, ref);
        if (ended(context)) return V::Done;
        if (st.NavResult == NavResult::Again) return road.self;
        if (st.NavResult == NavResult::Back) return road.back;
        if (screen.ScreenOutcome == "fail") {
            st.CheckEnded = true;
            return V::Done;
        }
        return road.pass;
    };

    while (step != V::Done) {
        switch (step) {
            case V::KindOfName: {  // V1
                Screen& screen = ask(context, ScreenId::frmKindOfName);
                if (ended(context) || st.NavResult == NavResult::Back) return;
                st.IsOriginalName = screen.control("optOriginal").checked;
                step = (!st.IsOriginalName && isEpithet(kind)) ? V::BasIllegit : V::Desc;
                break;
            }
            case V::BasIllegit: {  // V2
                Screen& screen = ask(context, ScreenId::frmBasIllegit);
                if (ended(context)) return;
                if (st.NavResult == NavResult::Back) {
                    step = V::KindOfName;
                    break;
                }
                // A name on an illegitimate basionym is a new name on the earlier description.
                if (screen.ScreenOutcome == "illegit") st.IsOriginalName = true;
                step = V::Desc;
                break;
            }
            case V::Desc:  // V3
                if (!st.IsOriginalName) {
                    step = V::CombMade;
                    break;
                }
                step = question(ScreenId::frmDesc, "38, 39",
                                {V::Desc, V::KindOfName, V::TypeRequired});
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
                step = question(ScreenId::frmTypeRequired, "40.1, 40.6",
                                {V::TypeRequired, V::Desc, V::TypeCit});
                break;
            case V::TypeCit:  // V5: from 1990, species and below
                if (!isSpeciesRank(kind) || year <= 1989) {
                    step = V::Piecemeal;
                    break;
                }
                step = question(ScreenId::frmTypeCit, "40.4, 40.7",
                                {V::TypeCit, V::TypeRequired, V::Piecemeal});
                break;
            case V::CombMade:  // V6: below genus
                if (!isEpithet(kind)) {
                    step = V::CombBas;
                    break;
                }
                step = question(ScreenId::frmCombMade, "35.2",
                                {V::CombMade, V::KindOfName, V::CombBas});
                break;
            case V::CombBas:  // V7
                step =
                    question(ScreenId::frmCombBas, "41", {V::CombBas, V::KindOfName, V::Piecemeal});
                break;
            case V::Piecemeal:  // V8: from 1973
                if (year <= 1972) return;
                step = question(ScreenId::frmDescrPiecemeal, "33.1",
                                {V::Piecemeal, st.IsOriginalName ? V::Desc : V::CombBas, V::Done});
                break;
            case V::Done:
                break;
        }
    }
}

}  // namespace brelin
