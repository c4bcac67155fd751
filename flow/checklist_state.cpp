#include "checklist_state.h"

#include "screen_id.h"

namespace brelin {

void setKindOfName(ChecklistState& state, std::int16_t kind) {
    state.RankKind = kind;
    state.NameTerm = isEpithet(kind) ? "epithet" : "name";
    if (isFamilyRank(kind))
        state.ParentTerm = "family";
    else if (isOneOf(kind, {kinds::SubdivisionOfGenus, kinds::Species, kinds::HybridSpecies}))
        state.ParentTerm = "genus";
    else
        state.ParentTerm = "species";
}

ChecklistState& processState() {
    static ChecklistState state;
    return state;
}

std::string_view screenName(ScreenId id) {
#define BRELIN_SCREEN_NAME(name) #name,
    static constexpr std::string_view names[] = {BRELIN_SCREENS(BRELIN_SCREEN_NAME)};
#undef BRELIN_SCREEN_NAME
    return names[static_cast<std::size_t>(id)];
}

}  // namespace brelin
