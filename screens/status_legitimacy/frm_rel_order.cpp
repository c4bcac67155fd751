#include "frm_rel_order.h"

namespace brelin {

frmRelOrder::frmRelOrder(Context& context)
    : Screen(context, ScreenId::frmRelOrder, ScreenKind::Question) {
    add(panel("Shape1"));
    add(in("Shape1",
           onWhite(label("lblQuery",
                         "Is the subdivision in the correct relative order of:", arialBold()))));
    add(in("Shape1", onWhite(label("lblRanks1", "Kingdom, division (or phylum), class, order,",
                                   arial(9.6)))));
    add(in("Shape1", onWhite(label("lblRanks2", "family, tribe,", arial(9.6)))));
    add(in("Shape1", onWhite(label("lblRanks3", "genus, section, series, ", arial(9.6)))));
    add(in("Shape1", onWhite(label("lblRanks4", "species, variety, form?", arial(9.6)))));
    add(label("lblNote1",
              "Notes: Supplementary ranks may be intercalated, even if their rank is unspecified.",
              arial(9)));
    add(label("lblNote2", "    When rank uncertain all parts of the same work (but not other",
              arial(9)));
    add(label("lblNote3", "editions) should be considered for an indication of author's intent",
              arial(9)))
        .joinsAbove = true;
    add(label("lblNote4",
              "   When a subdivision is ranked before a principal name (family, genus,  species), "
              "only the subdivision is considered out of order. Otherwise both are.",
              arial(9)));
    add(hidden(label("lblFam",
                     "  The ending of the name can be taken to indicate rank, unless this would "
                     "cause a conflict",
                     arial(9))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmRelOrder::activate() {
    Screen::activate();
    const ChecklistState& st = state();
    control("lblFam").visible = st.PubYear > 1885 && st.RankKind == kinds::SubdivisionOfFamily;
}

void frmRelOrder::cmdYes() {
    answer(Outcome::pass);
}

// The verdict shows the "5.1" that the stage set.
void frmRelOrder::cmdNo() {
    answer(Outcome::fail, ScreenId::frmInvalid);
}

void frmRelOrder::cmdBack() {
    back();
}

}  // namespace brelin
