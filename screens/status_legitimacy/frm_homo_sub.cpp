#include "frm_homo_sub.h"

#include "host.h"

namespace brelin {

frmHomoSub::frmHomoSub(Context& context)
    : Screen(context, ScreenId::frmHomoSub, ScreenKind::Question) {
    ScreenOutcome = Outcome::No;  // as on frmHomoName: not "yes" until answered
    add(panel("Shape1"));
    add(in("Shape1", onWhite(label("lblText1", "Is it the same as, or confusingly similar to,",
                                   arialBold(9.6)))));
    add(in("Shape1",
           onWhite(label("lblText2", "an earlier subdivision of any rank with a different type",
                         arial(9.6)))));
    add(in("Shape1", onWhite(label("lblText3", "", arial(9.6)))));
    add(hidden(label("lblInfo1",
                     "A consequence of this provision is that a single infraspecific epithet is "
                     "sufficient, the citation of intermediate ranks being optional.",
                     arial(9))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdHelp", "&Help"), [this] { cmdHelp(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmHomoSub::activate() {
    Screen::activate();
    const ChecklistState& st = state();
    control("lblText3").caption =
        "in the same " + st.ParentTerm + ", or an orthographic variant of it?";
    // Only below the species does the citation of intermediate ranks arise.
    control("lblInfo1").visible =
        isOneOf(st.RankKind, {kinds::SubdivisionOfSpecies, kinds::InfraspecificHybrid});
}

void frmHomoSub::cmdYes() {
    answer(Outcome::yes);
}

void frmHomoSub::cmdNo() {
    answer(Outcome::no);
}

void frmHomoSub::cmdHelp() {
    host().showModal(screen(ScreenId::frmOrthVarNotes));
}

void frmHomoSub::cmdBack() {
    back();
}

}  // namespace brelin
