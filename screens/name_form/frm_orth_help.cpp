#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    // Only a genus and a subdivision of a genus open these notes; whatever the kind,
    // exactly one of the two texts is up.
    const bool subdivision = st.RankKind == kinds::SubdivisionOfGenus;
    s.control("lblGen").visible = !subdivision;
    s.control("lblSubgen").visible = subdivision;
}

}  // namespace

ScreenRecord frmOrthHelp() {
    ScreenRecord r(ScreenId::frmOrthHelp, ScreenKind::Help);
    r.width = 500;
    Control title = label("Label1", "Orthography (Art. 60)", arial(9));
    title.align = Align::Centre;
    r.add(title);
    r.add(label("lblAll",
                "   The author's original spelling, and Latinization of proper names, must be "
                "retained. However the following should be corrected:  Typographical errors; "
                "Foreign letters (k, w,y are acceptable); Diacritical signs and ligatures; "
                "Eccentric exchange of i/j and u/v.",
                arial(9)));
    // The genus text and the subdivision text share one place: only one is up.
    r.add(label("lblGen",
                "   The name of a genus is a noun in the nominative case, taken from any source. "
                "Its gender is established firstly by nomenclatural tradition, otherwise by the "
                "author's choice, or the first subsequent author to make a choice." +
                    std::string(30, ' ') +
                    "Compound names take their gender from the last word. The gender of some "
                    "common terminations is listed in Art. 62.",
                arial(9)));
    r.add(hidden(
        label("lblSubgen",
              "   The epithet of a generic subdivision may take the same form as a generic "
              "name; a noun in the genetive plural (but not singular); or a plural adjective "
              "agreeing with the genus. Omission of the rank term is correctable.",
              arial(9))));
    r.add(button("cmdCancel", "&Cancel", Place::Band));
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
