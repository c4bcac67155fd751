#include "articles.h"
#include "mdl_main.h"

namespace brelin {

// Two steps of the main loop: effective publication, then acceptance by the author.
Step runPublicationStep(Context& context, Step step) {
    const std::int16_t kind = context.state.RankKind;

    if (step == Step::Publication) {
        // A family and a hybrid genus see no type-repetition screen, so Back skips that stage.
        const Step back = isOneOf(kind, {kinds::Family, kinds::HybridGenus}) ? Step::NameForm
                                                                             : Step::TypeRepetition;
        const auto pub =
            question<Step>(context, ScreenId::frmPub, article::effectivePublication,
                           {.ended = Step::Restart, .again = Step::Publication, .back = back});
        if (pub.unanswered) return *pub.unanswered;
        return pub.failed() ? Step::Restart : Step::Acceptance;
    }

    // Acceptance. The reference is chosen afresh each time, as a hybrid's is another.
    const auto accept = question<Step>(
        context, ScreenId::frmAuthAccept,
        isHybrid(kind) ? article::hybridGenusName : article::acceptance,
        {.ended = Step::Restart, .again = Step::Acceptance, .back = Step::Publication});
    if (accept.unanswered) return *accept.unanswered;
    if (accept.failed()) return Step::Restart;
    // A hybrid genus has no valid-publication stage.
    return kind == kinds::HybridGenus ? Step::Homonymy : Step::ValidPublication;
}

}  // namespace brelin
