#include "context.h"

#include <cstdlib>
#include <ctime>

#include "screen.h"

namespace brelin {

Context::Context(ChecklistState& state_, Host& host_, ScreenFactory factory)
    : state(state_), host(host_), factory_(factory) {}

Context::~Context() = default;

Screen& Context::screen(ScreenId id) {
    auto& slot = screens_[static_cast<std::size_t>(id)];
    if (!slot) {
        slot = factory_(id, *this);
        if (!slot) std::abort();  // every screen has a record; a gap is a build fault
    }
    return *slot;
}

bool Context::built(ScreenId id) const {
    return screens_[static_cast<std::size_t>(id)] != nullptr;
}

int Context::currentYear() const {
    if (clock) return clock();
    // The local calendar year, read now: a check left open over New Year sees the new one.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);  // Windows' reentrant form, arguments the other way round
#else
    localtime_r(&now, &local);
#endif
    return local.tm_year + 1900;
}

}  // namespace brelin
