#include "frm_name_of_fam_inval.h"

namespace brelin {

frmNameOfFamInval::frmNameOfFamInval(Context& context)
    : Screen(context, ScreenId::frmNameOfFamInval, ScreenKind::Question) {
    border = Border::Resizable;
    add(frame("fraoptions", "Is it based on:", arialBold(9.6)));
    add(in("fraoptions", option("opt1", "An illegitimate included genus?", arial(9.6))));
    add(in("fraoptions", option("opt2", "An invalid or excluded name?", arial(9.6))));
    // Selected once, when the screen is built; afterwards the last choice stays, also for
    // later names.
    control("opt1").checked = true;
    add(button("cmdNext", "&Next"), [this] { cmdNext(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmNameOfFamInval::cmdNext() {
    ChecklistState& st = state();
    if (control("opt1").checked) {
        // A family rests on Art. 18.3, a subdivision of a family on Art. 19.6.
        st.ArticleRef = st.RankKind == kinds::Family ? "18.3" : "19.6";
        hideAndShow(ScreenId::frmIllegit);
    } else {
        st.ArticleRef = "18.1";
        hideAndShow(ScreenId::frmInvalid);
    }
}

void frmNameOfFamInval::cmdBack() {
    back();
}

}  // namespace brelin
