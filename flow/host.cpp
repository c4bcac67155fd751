#include "host.h"

#include "context.h"
#include "screen.h"

namespace brelin {

void Host::showModal(Screen& screen) {
    if (ended() || screen.shown_) return;
    stack_.push_back(&screen);
    screen.shown_ = true;
    screen.activate();
    record_.shown(screen, screen.context_);
    runModal(screen);
    screen.shown_ = false;
    stack_.pop_back();
    if (ended() || screen.kind() != ScreenKind::Help || stack_.empty()) return;
    Screen& below = *stack_.back();
    if (below.shown()) {
        below.activate();
        refresh(below);
    }
}

void Host::hide(Screen& screen) {
    if (!screen.shown_) return;
    record_.hiding(screen, screen.context_.state);
    screen.shown_ = false;
    hideScreen(screen);
}

}  // namespace brelin
