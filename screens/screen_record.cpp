#include "screen_record.h"

#include <cstdlib>

namespace brelin {

ScreenRecord::ScreenRecord(ScreenId id_, ScreenKind kind_) : id(id_), kind(kind_) {
    // Help and notes screens carry their Cancel on a cyan band, and open where the system
    // puts them.
    if (kind == ScreenKind::Help) {
        band = colour::cyan;
        placement = Placement::SystemDefault;
    }
}

void addYesNoBack(ScreenRecord& r) {
    r.add(button("cmdYes", "&Yes"));
    r.add(button("cmdNo", "&No"));
    r.add(button("cmdBack", "&Back", Place::Corner));
}

Control& ScreenRecord::add(Control c) {
    controls.push_back(std::move(c));
    return controls.back();
}

Control& ScreenRecord::control(std::string_view name) {
    for (auto& c : controls)
        if (c.name == name) return c;
    std::abort();  // a record naming a control it lacks is a build fault
}

RecordScreen::RecordScreen(Context& context, ScreenRecord record)
    : Screen(context, record.id, record.kind), compose_(record.compose) {
    if (!record.caption.empty()) caption = std::move(record.caption);
    band = record.band;
    bandOutline = record.bandOutline;
    border = record.border;
    placement = record.placement;
    width = record.width;
    left = record.left;
    top = record.top;
    ScreenOutcome = record.startWord;
    for (Control& c : record.controls) add(std::move(c));
    if (kind() == ScreenKind::Help) {
        control("cmdCancel").action = [this] { hideSelf(); };
    } else if (find("cmdBack")) {
        control("cmdBack").action = [this] { back(); };
    }
    declareAnswers(std::move(record.answers));
    for (const NotesButton& n : record.notes) opensNotes(n.button, n.notes);
    for (const Reaction& r : record.reactions)
        control(r.control).action = [this, run = r.run] { run(*this); };
}

void RecordScreen::activate() {
    Screen::activate();
    if (compose_) compose_(*this, state());
}

}  // namespace brelin
