#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmNameOfInfrasp() {
    ScreenRecord r(ScreenId::frmNameOfInfrasp);
    r.border = Border::Resizable;
    r.add(panel("Shape1"));
    // The six leading blanks indent the first line of the question.
    r.add(in("Shape1", onWhite(label("lblQuery",
                                     "      Is the epithet a word such as genuinus, typicus, "
                                     "originalis or verus,",
                                     arialBold(9.6)))));
    r.add(in("Shape1", onWhite(label("lblQuery1",
                                     "implying that the taxon contains the type of the next higher "
                                     "rank?",
                                     arial(9.6)))));
    r.add(label("Label2", "Such names are invalid unless autonyms; meanwhile continue.", arial(9)));
    r.add(label("Label1",
                "Note: binary combinations intended as" + std::string(12, ' ') +
                    "infraspecific can be corrected. ",
                arial(9)));
    r.add(button("cmdYes", "&Yes"));
    r.add(button("cmdNo", "&No"));
    r.add(button("cmdHelp", "Notes on orthography"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::fail},
        {"cmdNo", Outcome::pass},
    };
    r.notes = {{"cmdHelp", ScreenId::frmOrthSpHelp}};
    return r;
}

}  // namespace brelin::records
