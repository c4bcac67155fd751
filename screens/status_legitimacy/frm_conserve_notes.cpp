#include "frm_conserve_notes.h"

namespace brelin {

namespace {

// The protections listed under "Conservation protects against:" stand indented.
Control listed(Control c) {
    c.indent = 24;
    return c;
}

}  // namespace

frmConserveNotes::frmConserveNotes(Context& context)
    : Screen(context, ScreenId::frmConserveNotes, ScreenKind::Help) {
    placement = Placement::SystemDefault;
    band = colour::cyan;
    add(label("lblTitle", "Conserved and rejected names", arialBold()));
    add(label("lblNote1",
              "These are intended to clarify the usage of ambiguous or widely misapplied names.  "
              "They are listed in Appendices II-IV of the publishedCode",
              arial(9.6)));
    add(label("lblNote2", "Conservation protects against:", arial(9.6)));
    add(listed(hidden(label("lblFam", "All competing names", arial(9.6)))));
    // The runs of blanks, and the narrow label, put each item on a line of its own.
    add(listed(label("lblGen",
                     "All names based on the same type  Any other names listed" +
                         std::string(18, ' ') + "All homonyms" + std::string(18, ' ') +
                         "Competing typification     Competing orhography",
                     arial(9.6))))
        .narrowWidth = 212;
    add(listed(label("lblSp",
                     "Any combinations based on listed names" + std::string(8, ' ') +
                         "(if only a later combination is listed, the" + std::string(8, ' ') +
                         "basionym remains available)",
                     arial(9.6))));
    add(label("lblRestore", "Listed names can be restored if shown to be different", arial(9.6)));
    add(label("lblNote3",
              "Species and subdivisions of a genus assigned to a conserved genus but previously "
              "combined with a rejected homonym, are legitimate without change of author or date "
              "if there is no other obstacle",
              arial(9.6)));
    add(button("cmdCancel", "&Cancel", Place::Band), [this] { cmdCancel(); });
}

// A notes screen leaves NavResult alone; it only picks the list for the kind of name.
void frmConserveNotes::activate() {
    Screen::activate();
    const auto kind = state().RankKind;
    control("lblFam").visible = kind == kinds::Family;
    control("lblGen").visible = kind != kinds::Family;
    control("lblSp").visible = kind != kinds::Family && kind != kinds::Genus;
    control("lblRestore").visible = kind != kinds::Family;
}

void frmConserveNotes::cmdCancel() {
    hideSelf();
}

}  // namespace brelin
