#include "screen_records.h"

namespace brelin::records {

ScreenRecord frmNameOfHybGenRight() {
    ScreenRecord r(ScreenId::frmNameOfHybGenRight);
    r.border = Border::Resizable;
    // This one opens towards the lower right, not centred.
    r.placement = Placement::Fixed;
    r.left = 640;
    r.top = 460;
    // No rectangle here: the leading blanks put the question on the second line of its
    // own white label.
    r.add(onWhite(
        label("Label1", std::string(64, ' ') + "Is the name correctly formed?", arialBold(10.2))));
    // None of these captions has an access key.
    r.add(button("cmdYes", "Yes"));
    r.add(button("cmdNo", "No"));
    r.add(button("cmdHelp", "Help"));
    r.add(button("cmdBack", "Back", Place::Corner));
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid},
    };
    r.notes = {{"cmdHelp", ScreenId::frmHybGenHelp}};
    return r;
}

}  // namespace brelin::records
