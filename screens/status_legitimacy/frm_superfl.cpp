#include "frm_superfl.h"

namespace brelin {

frmSuperfl::frmSuperfl(Context& context)
    : Screen(context, ScreenId::frmSuperfl, ScreenKind::Question) {
    width = 480;
    add(panel("Shape1"));
    add(in("Shape1",
           onWhite(label("lblQuery", "Was the name superfluous at the time of publication?",
                         arialBold(9.6)))));
    add(in("Shape1",
           onWhite(label("lblText2",
                         "Because it cited an earlier legitimate name or its type, without "
                         "implicitly or explicitly excluding them.",
                         arial(9.6)))));
    add(label("lblNote1",
              "The type is that of the name which ought to hsve been adopted," +
                  std::string(12, ' ') + "unless the author designates another",
              arial(9)));
    add(label("lblNote2", "Type assignations subsequent to publication are ignored.", arial(9)));
    add(label("lblNote3",
              "If based on an earlier description, any superfluous elements" + std::string(9, ' ') +
                  "attached to it are inherited, unless deliberately excluded.",
              arial(9)));
    add(hidden(label("lblHyb", "Superfluity cannot be solely inferred from the stated parentage.",
                     arial(9))));
    add(button("cmdYes", "&Yes"), [this] { cmdYes(); });
    add(button("cmdNo", "&No"), [this] { cmdNo(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmSuperfl::activate() {
    Screen::activate();
    // Hybrid parentage alone never makes a name superfluous.
    const auto kind = state().RankKind;
    control("lblHyb").visible = isOneOf(kind, {kinds::HybridSpecies, kinds::InfraspecificHybrid});
}

void frmSuperfl::cmdYes() {
    ScreenOutcome = Outcome::fail;
    // An original name is illegitimate at once; a combination still depends on its
    // basionym, which the stage asks about next.
    if (state().IsOriginalName)
        hideAndShow(ScreenId::frmIllegit);
    else
        hideSelf();
}

void frmSuperfl::cmdNo() {
    answer(Outcome::pass);
}

void frmSuperfl::cmdBack() {
    back();
}

}  // namespace brelin
