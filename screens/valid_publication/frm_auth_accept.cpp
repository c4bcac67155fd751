#include "frm_auth_accept.h"

namespace brelin {

frmAuthAccept::frmAuthAccept(Context& context)
    : Screen(context, ScreenId::frmAuthAccept, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1", label("lblQuery", "Was the name accepted by the author?", arialBold())));
    add(label("lblNote1", ""));
    add(label("lblNote2",
              "   A ? or other expression of doubt about the taxon's proper taxonomic position is "
              "permissible."));
    add(label("lblNote3", ""));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmAuthAccept::activate() {
    Screen::activate();
    const ChecklistState& st = state();
    // A hybrid genus names hybrids not yet found where every other kind names anticipatory ones.
    const char* ruledOut =
        st.RankKind == kinds::HybridGenus ? " hybrids not yet found," : " anticipatory names,";
    control("lblNote1").caption =
        std::string("   This rules out names mentioned incidentally without intention ") +
        "to introduce them," + ruledOut + " names cited in synonymy and names defined only by a " +
        "list of included taxa.";
    control("lblNote3").caption =
        std::string("   Alternative names simultaneously proposed by the author ") +
        "for the same taxon are " + (st.PubYear > 1952 ? "neither accepted." : "both accepted.");
}

void frmAuthAccept::cmdYes() {
    answer(Outcome::pass);
}

void frmAuthAccept::cmdNo() {
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmAuthAccept::cmdBack() {
    back();
}

}  // namespace brelin
