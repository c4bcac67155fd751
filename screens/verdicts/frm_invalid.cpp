#include "frm_invalid.h"

namespace brelin {

frmInvalid::frmInvalid(Context& context)
    : VerdictScreen(context, ScreenId::frmInvalid, "THE NAME IS INVALID", Rgb{128, 0, 128},
                    Rgb{192, 0, 192}) {
    caption = "frmInvalid ";
    note("lblNote", "It has no status under the code.");
    articleBox("txtArt");
    bandButtons();
}

void frmInvalid::activate() {
    VerdictScreen::activate();
    control("txtArt").caption = state().ArticleRef;
}

}  // namespace brelin
