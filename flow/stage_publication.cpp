#include "mdl_main.h"

namespace brelin {

// P1 and P2 of the main loop: effective publication, then acceptance by the author.
Step runPublicationStep(Context& context, Step step) {
    ChecklistState& st = context.state;
    const auto kind = st.RankKind;

    if (step == Step::Publication) {  // P1
        Screen& pub = ask(context, ScreenId::frmPub, "29, 30, 31");
        if (ended(context)) return Step::Restart;
        if (st.NavResult == NavResult::Again) return Step::Publication;
        // A family and a hybrid genus see no type-repetition screen, so Back skips that stage.
        if (st.NavResult == NavResult::Back)
            return isOneOf(kind, {kinds::Family, kinds::HybridGenus}) ? Step::NameForm
                                                                   : Step::TypeRepetition;
        if (pub.ScreenOutcome == "fail") return Step::Restart;
        return Step::Acceptance;
    }

    // P2. The reference is chosen afresh each time: hybrids rest on H9.1.
    Screen& accept = ask(context, ScreenId::frmAuthAccept, isHybrid(kind) ? "H9.1" : "36.1, 36.2");
    if (ended(context)) return Step::Restart;
    if (st.NavResult == NavResult::Again) return Step::Acceptance;
    if (st.NavResult == NavResult::Back) return Step::Publication;
    if (accept.ScreenOutcome == "fail") return Step::Restart;
    // A hybrid genus has no valid-publication stage.
    return kind == kinds::HybridGenus ? Step::Homonymy : Step::ValidPublication;
}

}  // namespace brelin
