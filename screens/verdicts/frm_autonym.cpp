#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    s.control("lblNote").caption = "It is automatically established when a subdivision " +
                                   std::string("excluding the type of the ") + st.ParentTerm +
                                   " is published.";
    s.control("lblNote4").caption = "See articles 11.6, " + st.ArticleRef + ", 32.6";
}

}  // namespace

VerdictRecord frmAutonym() {
    return {.id = ScreenId::frmAutonym,
            .title = "THIS IS AN AUTONYM",
            .titleColour = Rgb{0, 128, 0},
            .bandColour = Rgb{0, 192, 0},
            .notes = {label("lblNote", "", arial(9.6)),
                      label("lblNote1", "It need not appear in print at the time of publication.",
                            arial(9.6)),
                      label("lblNote2", "It is not followed by author's name.", arial(9.6)),
                      label("lblNote3", "It takes priority over the name that established it",
                            arial(9.6)),
                      label("lblNote5",
                            "Note that autonyms only apply to subdivisions containing the type of "
                            "a genus or species.     Other subdivisions may repeat a name if based "
                            "on the same type, but are not obliged to.",
                            arial(9.6)),
                      label("lblNote4", "", arial(8.4))},
            .compose = compose};
}

}  // namespace brelin::records
