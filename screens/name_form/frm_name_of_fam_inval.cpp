#include "screen_records.h"

namespace brelin::records {

namespace {

bool family(const Screen&, const ChecklistState& st) {
    return st.RankKind == kinds::Family;
}

}  // namespace

ScreenRecord frmNameOfFamInval() {
    ScreenRecord r(ScreenId::frmNameOfFamInval);
    r.border = Border::Resizable;
    r.add(frame("fraoptions", "Is it based on:", arialBold(9.6)));
    r.add(in("fraoptions", option("opt1", "An illegitimate included genus?", arial(9.6))));
    r.add(in("fraoptions", option("opt2", "An invalid or excluded name?", arial(9.6))));
    // Selected once, when the screen is built; afterwards the last choice stays, also for
    // later names.
    r.control("opt1").checked = true;
    r.add(button("cmdNext", "&Next"));
    r.add(button("cmdBack", "&Back", Place::Corner));
    r.answers = {
        // A family rests on one article, a subdivision of a family on another.
        {"opt1", Outcome::none, ScreenId::frmIllegit, article::familyOnIllegitimateGenus,
         StateChange::None, family},
        {"opt1", Outcome::none, ScreenId::frmIllegit,
         article::familySubdivisionOnIllegitimateGenus},
        {"cmdNext", Outcome::none, ScreenId::frmInvalid, article::familyName},
    };
    return r;
}

}  // namespace brelin::records
