#include "mdl_main.h"

namespace brelin {

namespace {

// The years in which the proscribed works appeared, both ranges inclusive.
bool inProscribedYears(std::int16_t year) {
    return (year > 1752 && year < 1793) || (year > 1882 && year < 1894);
}

// Whatever road led out of the conservation question, a conserved or rejected name has
// had its verdict and never goes on to the relative order.
Step afterConservation(Context& context) {
    const std::string& word = context.screen(ScreenId::frmConserve).ScreenOutcome;
    if (word == "reject" || word == "conserve") return Step::Restart;
    return Step::RelativeOrder;
}

}  // namespace

// One step of the status stage: S1 proscribed works, S2 conservation (with S2a for a
// conserved name other than a family name), S3 relative order. Back on any of its
// screens but frmConserveUnlist leads to the year screen.
Step runStatusStep(Context& context, Step step) {
    const ChecklistState& st = context.state;
    const std::int16_t kind = st.RankKind;
    switch (step) {
        case Step::Proscribed: {  // S1
            if (!isOneOf(kind, {kinds::Genus, kinds::Species, kinds::SubdivisionOfSpecies}) ||
                !inProscribedYears(st.PubYear))
                return Step::Conserve;
            Screen& proscribed = ask(context, ScreenId::frmProscribed, "34.1");
            if (ended(context)) return Step::Restart;
            if (st.NavResult == NavResult::Again) return Step::Proscribed;
            if (st.NavResult == NavResult::Back) return Step::Year;
            if (proscribed.ScreenOutcome == "fail") return Step::Restart;
            return Step::Conserve;
        }

        case Step::Conserve: {  // S2
            if (!isOneOf(kind, {kinds::Family, kinds::Genus, kinds::SubdivisionOfGenus, kinds::Species,
                               kinds::HybridSpecies}))
                return Step::RelativeOrder;
            Screen& conserve = ask(context, ScreenId::frmConserve, "14");
            if (ended(context)) return Step::Restart;
            if (st.NavResult == NavResult::Again) return Step::Conserve;
            if (st.NavResult == NavResult::Back) return Step::Year;
            if (conserve.ScreenOutcome == "conserve") {
                if (kind != kinds::Family) return Step::ConserveUnlisted;
                // A conserved family name is correct outright; ArticleRef is still "14".
                ask(context, ScreenId::frmCorrect);
                if (ended(context)) return Step::Restart;
                if (st.NavResult == NavResult::Again) return Step::Conserve;
                return Step::Restart;
            }
            return afterConservation(context);
        }

        case Step::ConserveUnlisted: {  // S2a
            ask(context, ScreenId::frmConserveUnlist);
            if (ended(context)) return Step::Restart;
            if (st.NavResult == NavResult::Again) return Step::ConserveUnlisted;
            if (st.NavResult == NavResult::Back) return Step::Conserve;
            return afterConservation(context);
        }

        case Step::RelativeOrder: {  // S3, also the way back from the name-form stage
            if (!isSubdivision(kind)) return Step::NameForm;
            Screen& order = ask(context, ScreenId::frmRelOrder, "5.1");
            if (ended(context)) return Step::Restart;
            if (st.NavResult == NavResult::Again) return Step::RelativeOrder;
            if (st.NavResult == NavResult::Back) return Step::Year;
            if (order.ScreenOutcome == "fail") return Step::Restart;
            return Step::NameForm;
        }

        default:
            return Step::NameForm;
    }
}

}  // namespace brelin
