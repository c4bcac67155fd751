#include "mdl_main.h"

namespace brelin {

// Interim: the stage passes straight on until its screens are built.
Step runStatusStep(Context& context, Step step) {
    (void)context;
    (void)step;
    return Step::NameForm;
}

}  // namespace brelin
