#include "mdl_main.h"

namespace brelin {

// Interim: the stage passes straight on until its screens are built.
void runHomonymyStage(Context& context) { (void)context; }

}  // namespace brelin
