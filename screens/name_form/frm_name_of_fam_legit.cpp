#include "frm_name_of_fam_legit.h"

namespace brelin {

frmNameOfFamLegit::frmNameOfFamLegit(Context& context)
    : Screen(context, ScreenId::frmNameOfFamLegit, ScreenKind::Question) {
    add(panel("shaname"));
    add(in("shaname",
           onWhite(label("lblQuery1", "Is the name based on a legitimate included genus?",
                         arialBold(9.6)))));
    // A subdivision of a family hides this line, but the white rectangle keeps its size.
    Control alternative = in(
        "shaname", onWhite(label("lblQuery2", "Or a traditional alternative sanctioned by Art 18.5",
                                 arial(9))));
    alternative.indent = 16;
    alternative.keepsSpace = true;
    add(alternative);

    add(label("lblnote1", "Note: Improper Latin  terminations should be corrected to:", arial(9)));
    // The family ending and the subdivision endings share one place: only one is up.
    Control family = label("lblnote2", "-aceae.", arial(9.6));
    family.indent = 16;
    add(family);
    Control subdivisions = hidden(label("lblnote3",
                                        "-oideae (subfamily), -eae (tribe), -inae (subtribe) but "
                                        "-virinae must not be used.",
                                        arial(9)));
    subdivisions.indent = 16;
    add(subdivisions);
    add(label("lblNote4", "Vernacular endings place the name outside the Code", arial(9)));

    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmNameOfFamLegit::activate() {
    Screen::activate();
    const bool family = state().RankKind == kinds::Family;
    control("lblQuery2").visible = family;
    control("lblnote2").visible = family;
    control("lblnote3").visible = !family;
}

void frmNameOfFamLegit::cmdYes() {
    answer(Outcome::pass);
}

// The follow-up question, not this screen, decides which verdict a No leads to.
void frmNameOfFamLegit::cmdNo() {
    answer(Outcome::fail);
}

void frmNameOfFamLegit::cmdBack() {
    back();
}

}  // namespace brelin
