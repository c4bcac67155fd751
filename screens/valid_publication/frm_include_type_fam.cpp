#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmIncludeTypeFam() {
    ScreenRecord r(ScreenId::frmIncludeTypeFam);
    r.border = Border::Resizable;
    r.placement = Placement::Fixed;
    r.left = 100;
    r.top = 140;
    r.add(onWhite(label("Label1",
                        "Does it include the type of its adopted family, or of a conserved family "
                        "in synonymy?",
                        arialBold(10.2))));
    r.add(button("cmdYes", "Yes"));
    r.add(button("cmdNo", "No"));
    r.add(button("cmdBack", "Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::yes},
        {"cmdNo", Outcome::no},
    };
    return r;
}

}  // namespace brelin::records
