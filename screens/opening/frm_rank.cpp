#include "frm_rank.h"

namespace brelin {

namespace {

// In the order of the rank table: the first selected option gives the kind.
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
    add(hidden(label("lblNote", "Note: the Natural Order of early Authors is taken to mean Family",
                     arial(9))));
    add(button("cmdNext", "&Next"), [this] { cmdNext(); });
    add(button("cmdBack", "&Back", Place::Corner), [this] { cmdBack(); });
}

void frmRank::optionChanged() { control("lblNote").visible = control("optFamily").checked; }

void frmRank::cmdNext() {
    std::int16_t kind = 9;
    for (std::int16_t k = 0; k < 8; ++k) {
        if (control(kOptions[k][0]).checked) {
            kind = static_cast<std::int16_t>(k + 1);
            break;
        }
    }
    setKindOfName(state(), kind);
    hideSelf();
}

void frmRank::cmdBack() { back(); }

}  // namespace brelin
