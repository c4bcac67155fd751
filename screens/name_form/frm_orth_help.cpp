#include "frm_orth_help.h"

namespace brelin {

frmOrthHelp::frmOrthHelp(Context& context)
    : Screen(context, ScreenId::frmOrthHelp, ScreenKind::Help) {
    band = colour::cyan;
    placement = Placement::SystemDefault;
    width = 500;
    Control title = label("Label1", "Orthography (Art. 60)", arial(9));
    title.align = Align::Centre;
    add(title);
    add(label("lblAll",
              "   The author's original spelling, and Latinization of proper names, must be "
              "retained. However the following should be corrected:  Typographical errors; "
              "Foreign letters (k, w,y are acceptable); Diacritical signs and ligatures; "
              "Eccentric exchange of i/j and u/v.",
              arial(9)));
    // The genus text and the subdivision text share one place: only one is up.
    add(label("lblGen",
              "   The name of a genus is a noun in the nominative case, taken from any source. "
              "Its gender is established firstly by nomenclatural tradition, otherwise by the "
              "author's choice, or the first subsequent author to make a choice." +
                  std::string(30, ' ') +
                  "Compound names take their gender from the last word. The gender of some "
                  "common terminations is listed in Art. 62.",
              arial(9)));
    add(hidden(
        label("lblSubgen",
              "   The epithet of a generic subdivision may take the same form as a generic "
              "name; a noun in the genetive plural (but not singular); or a plural adjective "
              "agreeing with the genus. Omission of the rank term is correctable.",
              arial(9))));
    add(button("cmdCancel", "&Cancel", Place::Band), [this] { cmdCancel(); });
}

void frmOrthHelp::activate() {
    Screen::activate();
    // Only a genus and a subdivision of a genus open these notes; whatever the kind,
    // exactly one of the two texts is up.
    const bool subdivision = state().RankKind == kinds::SubdivisionOfGenus;
    control("lblGen").visible = !subdivision;
    control("lblSubgen").visible = subdivision;
}

void frmOrthHelp::cmdCancel() {
    hideSelf();
}

}  // namespace brelin
