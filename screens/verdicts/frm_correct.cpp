#include "frm_correct.h"

namespace brelin {

frmCorrect::frmCorrect(Context& context)
    : VerdictScreen(context, ScreenId::frmCorrect, "THE NAME IS CORRECT", Rgb{0, 192, 0},
                    Rgb{0, 255, 0}) {
    bandButtons("&Exit");
}

}  // namespace brelin
