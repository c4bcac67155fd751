#include "frm_rank.h"

namespace brelin {

namespace {

// In the order of the kinds of name, Family first: the first selected option gives the kind.
constexpr const char* kOptions[][2] = {
    {"optFamily", "Family"},
    {"optSubdivisionFamily", "Subdivision of Family"},
    {"optGenus", "Genus"},
    {"optSubdivisionGenus", "Subdivision of Genus"},
    {"optSpecies", "Species"},
    {"optSubdivisionSpecies", "Subdivision of Species"},
    {"optHybridGenus", "Hybrid Genus or Subdivision"},
    {"optHybridSpecies", "Hybrid Species"},
    {"optInfraspecific", "Infraspecific Hybrid"},
};

}  // namespace

frmRank::frmRank(Context& context) : Screen(context, ScreenId::frmRank, ScreenKind::Opening) {
    Control fra = frame("fraRank", "What Rank is the Name?", arial(9, true));
    fra.columns = 2;
    add(fra);
    for (const auto& [name, text] : kOptions)
        add(in("fraRank", option(name, text, arial(9))), [this] { optionChanged(); });
    control("optSpecies").checked = true;
    // Its room is kept while it is hidden: selecting Family moves nothing.
    Control note = hidden(label(
        "lblNote", "Note: the Natural Order of early Authors is taken to mean Family", arial(9)));
    note.keepsSpace = true;
    add(note);
    add(button("cmdNext", "&Next"), [this] { cmdNext(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmRank::optionChanged() {
    control("lblNote").visible = control("optFamily").checked;
}

void frmRank::cmdNext() {
    // With none of the first eight selected, the last one stands.
    std::int16_t kind = kinds::InfraspecificHybrid;
    for (std::int16_t k = kinds::Family; k < kinds::InfraspecificHybrid; ++k) {
        if (control(kOptions[k - kinds::Family][0]).checked) {
            kind = k;
            break;
        }
    }
    setKindOfName(state(), kind);
    hideSelf();
}

void frmRank::cmdBack() {
    back();
}

}  // namespace brelin
