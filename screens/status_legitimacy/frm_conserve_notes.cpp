#include "screen_records.h"

namespace brelin::records {

namespace {

// The protections listed under "Conservation protects against:" stand indented.
Control listed(Control c) {
    c.indent = 24;
    return c;
}

// A notes screen leaves NavResult alone; it only picks the list for the kind of name.
void compose(Screen& s, ChecklistState& st) {
    const auto kind = st.RankKind;
    s.control("lblFam").visible = kind == kinds::Family;
    s.control("lblGen").visible = kind != kinds::Family;
    s.control("lblSp").visible = kind != kinds::Family && kind != kinds::Genus;
    s.control("lblRestore").visible = kind != kinds::Family;
}

}  // namespace

ScreenRecord frmConserveNotes() {
    ScreenRecord r(ScreenId::frmConserveNotes, ScreenKind::Help);
    r.add(label("lblTitle", "Conserved and rejected names", arialBold()));
    r.add(label("lblNote1",
                "These are intended to clarify the usage of ambiguous or widely misapplied names.  "
                "They are listed in Appendices II-IV of the publishedCode",
                arial(9.6)));
    r.add(label("lblNote2", "Conservation protects against:", arial(9.6)));
    r.add(listed(hidden(label("lblFam", "All competing names", arial(9.6)))));
    // The runs of blanks, and the narrow label, put each item on a line of its own.
    r.add(listed(label("lblGen",
                       "All names based on the same type  Any other names listed" +
                           std::string(18, ' ') + "All homonyms" + std::string(18, ' ') +
                           "Competing typification     Competing orhography",
                       arial(9.6))))
        .narrowWidth = 212;
    r.add(listed(label("lblSp",
                       "Any combinations based on listed names" + std::string(8, ' ') +
                           "(if only a later combination is listed, the" + std::string(8, ' ') +
                           "basionym remains available)",
                       arial(9.6))));
    r.add(label("lblRestore", "Listed names can be restored if shown to be different", arial(9.6)));
    r.add(label("lblNote3",
                "Species and subdivisions of a genus assigned to a conserved genus but previously "
                "combined with a rejected homonym, are legitimate without change of author or date "
                "if there is no other obstacle",
                arial(9.6)));
    r.add(button("cmdCancel", "&Cancel", Place::Band));
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
