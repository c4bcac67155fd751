#include "code_dates.h"
#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    s.control("lblFam").visible = codeDate::familySubdivisionEndings.from(st.PubYear) &&
                                  st.RankKind == kinds::SubdivisionOfFamily;
}

}  // namespace

ScreenRecord frmRelOrder() {
    ScreenRecord r(ScreenId::frmRelOrder);
    r.add(panel("Shape1"));
    r.add(in("Shape1",
             onWhite(label("lblQuery",
                           "Is the subdivision in the correct relative order of:", arialBold()))));
    r.add(in("Shape1", onWhite(label("lblRanks1", "Kingdom, division (or phylum), class, order,",
                                     arial(9.6)))));
    r.add(in("Shape1", onWhite(label("lblRanks2", "family, tribe,", arial(9.6)))));
    r.add(in("Shape1", onWhite(label("lblRanks3", "genus, section, series, ", arial(9.6)))));
    r.add(in("Shape1", onWhite(label("lblRanks4", "species, variety, form?", arial(9.6)))));
    r.add(
        label("lblNote1",
              "Notes: Supplementary ranks may be intercalated, even if their rank is unspecified.",
              arial(9)));
    r.add(label("lblNote2", "    When rank uncertain all parts of the same work (but not other",
                arial(9)));
    r.add(label("lblNote3", "editions) should be considered for an indication of author's intent",
                arial(9)))
        .joinsAbove = true;
    r.add(
        label("lblNote4",
              "   When a subdivision is ranked before a principal name (family, genus,  species), "
              "only the subdivision is considered out of order. Otherwise both are.",
              arial(9)));
    r.add(hidden(label("lblFam",
                       "  The ending of the name can be taken to indicate rank, unless this would "
                       "cause a conflict",
                       arial(9))));
    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
