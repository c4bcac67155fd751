#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmRepeatFam() {
    ScreenRecord r(ScreenId::frmRepeatFam);
    r.border = Border::Resizable;
    r.placement = Placement::Fixed;
    r.left = 100;
    r.top = 140;
    r.add(panel("Shape1"));
    Control query = onWhite(
        label("Label1", "  Is the name based on the same genus as the family?", arialBold(10.2)));
    query.align = Align::Centre;
    r.add(in("Shape1", query));
    r.add(label("Label2",
                "If there is more than one conserved family name in synonymy, the earliest takes "
                "precedence.",
                arial(9.6)));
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
