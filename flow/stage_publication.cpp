#include "mdl_main.h"

namespace brelin {

// Interim: the stage passes straight on until its screens are built.
Step runPublicationStep(Context& context, Step step) {
    (void)step;
    return context.state.RankKind == 7 ? Step::Homonymy : Step::ValidPublication;
}

}  // namespace brelin
