#include "screen_records.h"

namespace brelin::records {

namespace {

bool originalName(const Screen&, const ChecklistState& st) {
    return st.IsOriginalName;
}

void compose(Screen& s, ChecklistState& st) {
    // Hybrid parentage alone never makes a name superfluous.
    const auto kind = st.RankKind;
    s.control("lblHyb").visible = isOneOf(kind, {kinds::HybridSpecies, kinds::InfraspecificHybrid});
}

}  // namespace

ScreenRecord frmSuperfl() {
    ScreenRecord r(ScreenId::frmSuperfl);
    r.width = 480;
    r.add(panel("Shape1"));
    r.add(in("Shape1",
             onWhite(label("lblQuery", "Was the name superfluous at the time of publication?",
                           arialBold(9.6)))));
    r.add(in("Shape1",
             onWhite(label("lblText2",
                           "Because it cited an earlier legitimate name or its type, without "
                           "implicitly or explicitly excluding them.",
                           arial(9.6)))));
    r.add(label("lblNote1",
                "The type is that of the name which ought to hsve been adopted," +
                    std::string(12, ' ') + "unless the author designates another",
                arial(9)));
    r.add(label("lblNote2", "Type assignations subsequent to publication are ignored.", arial(9)));
    r.add(label("lblNote3",
                "If based on an earlier description, any superfluous elements" +
                    std::string(9, ' ') +
                    "attached to it are inherited, unless deliberately excluded.",
                arial(9)));
    r.add(hidden(label("lblHyb", "Superfluity cannot be solely inferred from the stated parentage.",
                       arial(9))));
    addYesNoBack(r);
    r.answers = {
        // An original name is illegitimate at once; a combination still depends on its basionym,
        // which the stage asks about next.
        {"cmdYes", Outcome::fail, ScreenId::frmIllegit, nullptr, StateChange::None, originalName},
        {"cmdYes", Outcome::fail},
        {"cmdNo", Outcome::pass},
    };
    r.compose = compose;
    return r;
}

}  // namespace brelin::records
