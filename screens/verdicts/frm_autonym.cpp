#include "frm_autonym.h"

namespace brelin {

frmAutonym::frmAutonym(Context& context)
    : VerdictScreen(context, ScreenId::frmAutonym, "THIS IS AN AUTONYM", Rgb{0, 128, 0},
                    Rgb{0, 192, 0}) {
    note("lblNote", "");
    note("lblNote1", "It need not appear in print at the time of publication.");
    note("lblNote2", "It is not followed by author's name.");
    note("lblNote3", "It takes priority over the name that established it");
    note("lblNote5",
         "Note that autonyms only apply to subdivisions containing the type of a genus or "
         "species.     Other subdivisions may repeat a name if based on the same type, but are "
         "not obliged to.");
    note("lblNote4", "", arial(8.4));
    bandButtons();
}

void frmAutonym::activate() {
    VerdictScreen::activate();
    const ChecklistState& st = state();
    control("lblNote").caption = "It is automatically established when a subdivision " +
                                 std::string("excluding the type of the ") + st.ParentTerm +
                                 " is published.";
    control("lblNote4").caption = "See articles 11.6, " + st.ArticleRef + ", 32.6";
}

}  // namespace brelin
