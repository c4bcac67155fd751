#pragma once

#include <string>
#include <vector>

#include "checklist_state.h"
#include "context.h"
#include "screen_id.h"

namespace brelin::tools {

// One look a screen's activation can give it: the state it was activated with.
struct Variant {
    ScreenId id;
    ChecklistState state;
    std::string label;  // e.g. "kind 5, 1980"
};

// Activates every screen over kinds of name, years and the verdict flags, and keeps one
// state for each distinct look (texts, visibility, enabling).
std::vector<Variant> screenVariants(Context& context);

// Puts the state in place and runs the screen's activation.
void apply(Context& context, const Variant& variant);

}  // namespace brelin::tools
