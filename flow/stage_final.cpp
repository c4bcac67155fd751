#include "mdl_main.h"

#include <cstdint>

namespace brelin {

// F1 to F5. Back on the first three leaves NavResult at Back, so that the homonymy stage
// is entered by Back at its homonym question.
Step runFinalStep(Context& context, Step step) {
    ChecklistState& st = context.state;
    const std::int16_t kind = st.RankKind;
    switch (step) {
        case Step::CombLegit: {  // F1
            if (!isEpithet(kind)) return Step::DescRank;
            Screen& comb = ask(context, ScreenId::frmCombLegit, "55");
            if (ended(context)) return Step::Restart;
            if (st.NavResult == NavResult::Again) return Step::CombLegit;
            if (st.NavResult == NavResult::Back) return Step::Homonymy;
            if (comb.ScreenOutcome == "fail") return Step::Restart;
            return Step::DescRank;
        }

        case Step::DescRank: {  // F2
            if (!isSubdivision(kind)) return Step::KnownTaxon;
            Screen& rank = ask(context, ScreenId::frmDescRank, "37.1-3");
            if (ended(context)) return Step::Restart;
            if (st.NavResult == NavResult::Again) return Step::DescRank;
            if (st.NavResult == NavResult::Back) return Step::Homonymy;
            if (rank.ScreenOutcome == "fail") return Step::Restart;
            if (rank.ScreenOutcome == "var") return Step::RelOrderVar;
            return Step::KnownTaxon;
        }

        case Step::RelOrderVar: {  // F3; "37.1-3" still stands for its verdict
            if (context.screen(ScreenId::frmDescRank).ScreenOutcome != "var") return Step::KnownTaxon;
            Screen& ranks = ask(context, ScreenId::frmRelOrderVar);
            if (ended(context)) return Step::Restart;
            if (st.NavResult == NavResult::Again) return Step::RelOrderVar;
            if (st.NavResult == NavResult::Back) return Step::Homonymy;
            if (ranks.ScreenOutcome == "fail") return Step::Restart;
            return Step::KnownTaxon;
        }

        case Step::KnownTaxon: {  // F4; its only verdict shows no reference
            Screen& taxon = ask(context, ScreenId::frmKnownTaxon);
            if (ended(context)) return Step::Restart;
            if (st.NavResult == NavResult::Again) return Step::KnownTaxon;
            if (st.NavResult == NavResult::Back) {
                // Back to the last final-stage question this kind was shown.
                if (isSubdivision(kind)) return Step::DescRank;
                if (isEpithet(kind)) return Step::CombLegit;
                return Step::Homonymy;
            }
            if (taxon.ScreenOutcome == "fail") return Step::Restart;
            return Step::Priority;
        }

        case Step::Priority:  // F5: every answer ends at a verdict
            ask(context, ScreenId::frmPriority, "11");
            if (ended(context)) return Step::Restart;
            if (st.NavResult == NavResult::Again) return Step::Priority;
            if (st.NavResult == NavResult::Back) return Step::KnownTaxon;
            return Step::Restart;

        default:
            return Step::Restart;
    }
}

}  // namespace brelin
