#include "frm_illegit.h"

#include "screen_records.h"

namespace brelin {

namespace records {

VerdictRecord frmIllegit() {
    return {.id = ScreenId::frmIllegit,
            .title = "THE NAME IS ILLEGITIMATE",
            .titleColour = Rgb{192, 0, 0},
            .bandColour = Rgb{255, 0, 0},
            .notes = {label("lblNote1", "It cannot be used, but is validly published.", arial(9.6)),
                      label("lblNote2", "It therefore blocks the admission of further homonyms.",
                            arial(9.6))},
            .referenceBox = "txtArticle",
            .referenceFont = arial(8.4)};
}

}  // namespace records

frmIllegit::frmIllegit(Context& context) : VerdictScreen(context, records::frmIllegit()) {}

}  // namespace brelin
