#include "mdl_main.h"

namespace brelin {

// Interim: the stage passes straight on until its screens are built.
Step runFinalStep(Context& context, Step step) {
    (void)context;
    (void)step;
    return Step::Restart;
}

}  // namespace brelin
