#include "frm_incorrect.h"

#include "screen_records.h"

namespace brelin {

namespace records {

namespace {

// The rank note wins over the superfluity note; exactly one note shows.
void compose(Screen& s, ChecklistState& st) {
    s.control("lblNoRank").visible = st.RankMisplaced;
    s.control("lblSuperfl").visible = !st.RankMisplaced && st.IsSuperfluous;
    s.control("lblInfo").visible = !st.RankMisplaced && !st.IsSuperfluous;
}

}  // namespace

VerdictRecord frmIncorrect() {
    Control noRank = label("lblNoRank",
                           "The name may be used as a basionym and blocks subdivisional "
                           "homonyms, but otherwise has no standing",
                           arial(9.6));
    noRank.spaceAbove = 12;  // somewhat lower than the other two notes
    return {.id = ScreenId::frmIncorrect,
            .title = "THE NAME IS LEGITIMATE BUT INCORRECT",
            .titleColour = Rgb{128, 128, 0},
            .bandColour = colour::yellow,
            .notes = {label("lblInfo",
                            "It, or its final epithet, could become, available if taxa are "
                            "subsequently remodelled.",
                            arial(9.6)),
                      label("lblSuperfl",
                            "The combination may be reused by a subsequent author who excludes "
                            "the superfluous element.",
                            arial(9.6)),
                      noRank},
            .referenceBox = "txtArt",
            .compose = compose};
}

}  // namespace records

frmIncorrect::frmIncorrect(Context& context) : VerdictScreen(context, records::frmIncorrect()) {}

}  // namespace brelin
