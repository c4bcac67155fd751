#include "code_dates.h"
#include "screen_records.h"

namespace brelin::records {

namespace {

void compose(Screen& s, ChecklistState& st) {
    // A hybrid genus names hybrids not yet found where every other kind names anticipatory ones.
    const char* ruledOut =
        st.RankKind == kinds::HybridGenus ? " hybrids not yet found," : " anticipatory names,";
    s.control("lblNote1").caption =
        std::string("   This rules out names mentioned incidentally without intention ") +
        "to introduce them," + ruledOut + " names cited in synonymy and names defined only by a " +
        "list of included taxa.";
    s.control("lblNote3").caption =
        std::string("   Alternative names simultaneously proposed by the author ") +
        "for the same taxon are " +
        (codeDate::alternativeNamesRefused.from(st.PubYear) ? "neither accepted."
                                                            : "both accepted.");
}

}  // namespace

ScreenRecord frmAuthAccept() {
    ScreenRecord r(ScreenId::frmAuthAccept);
    r.add(panel("Shape1"));
    r.add(in("Shape1", label("lblQuery", "Was the name accepted by the author?", arialBold())));
    r.add(label("lblNote1", ""));
    r.add(
        label("lblNote2",
              "   A ? or other expression of doubt about the taxon's proper taxonomic position is "
              "permissible."));
    r.add(label("lblNote3", ""));
    addYesNoBack(r);
    r.answers = {
        {"cmdYes", Outcome::pass},
        {"cmdNo", Outcome::fail, ScreenId::frmInvalid},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
