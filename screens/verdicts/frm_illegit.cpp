#include "frm_illegit.h"

namespace brelin {

frmIllegit::frmIllegit(Context& context)
    : VerdictScreen(context, ScreenId::frmIllegit, "THE NAME IS ILLEGITIMATE", Rgb{192, 0, 0},
                    Rgb{255, 0, 0}) {
    note("lblNote1", "It cannot be used, but is validly published.");
    note("lblNote2", "It therefore blocks the admission of further homonyms.");
    articleBox("txtArticle", arial(8.4));
    bandButtons();
}

void frmIllegit::activate() {
    VerdictScreen::activate();
    control("txtArticle").caption = state().ArticleRef;
}

}  // namespace brelin
