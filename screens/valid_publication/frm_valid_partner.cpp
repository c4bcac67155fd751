#include "frm_valid_partner.h"

namespace brelin {

frmValidPartner::frmValidPartner(Context& context)
    : Screen(context, ScreenId::frmValidPartner, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblQuery", "", arialBold()))));
    add(hidden(label("lblNote",
                     "Names in Vorstadius' Species Plantarum are treated as validly combined with "
                     "genera in first subsequent edition of Genera Plantarum.",
                     arial(9.6))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmValidPartner::activate() {
    Screen::activate();
    const ChecklistState& st = state();
    control("lblQuery").caption = "Is it combined with a valid " + st.ParentTerm + "?";
    // Only the species of the starting-point years are covered by the note.
    const bool startingYears = st.PubYear == 1753 || st.PubYear == 1763 || st.PubYear == 1764;
    control("lblNote").visible = st.RankKind == kinds::Species && startingYears;
}

void frmValidPartner::cmdYes() {
    answer(Outcome::pass);
}

// A genus is never invalid for want of a partner: its No passes as well.
void frmValidPartner::cmdNo() {
    if (state().RankKind == kinds::Genus) {
        answer(Outcome::pass);
        return;
    }
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmValidPartner::cmdBack() {
    back();
}

}  // namespace brelin
