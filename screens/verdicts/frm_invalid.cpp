#include "frm_invalid.h"

#include "screen_records.h"

namespace brelin {

namespace records {

VerdictRecord frmInvalid() {
    return {.id = ScreenId::frmInvalid,
            .title = "THE NAME IS INVALID",
            .titleColour = Rgb{128, 0, 128},
            .bandColour = Rgb{192, 0, 192},
            .caption = "frmInvalid ",
            .notes = {label("lblNote", "It has no status under the code.", arial(9.6))},
            .referenceBox = "txtArt"};
}

}  // namespace records

frmInvalid::frmInvalid(Context& context) : VerdictScreen(context, records::frmInvalid()) {}

}  // namespace brelin
