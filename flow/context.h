#pragma once

#include <array>
#include <functional>
#include <memory>

#include "check_record.h"
#include "checklist_state.h"
#include "screen_id.h"

namespace brelin {

class Host;
class Screen;
class Context;

using ScreenFactory = std::unique_ptr<Screen> (*)(ScreenId, Context&);

// Everything a screen or the flow reaches: the state, the host, the screens (each built
// on first use and kept to the end), the clock the year screen reads and the calendar the
// record of a check is dated by.
class Context {
  public:
    Context(ChecklistState& state, Host& host, ScreenFactory factory);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Screen& screen(ScreenId id);
    bool built(ScreenId id) const;
    int currentYear() const;

    ChecklistState& state;
    Host& host;
    std::function<int()> clock;  // empty: the system clock
    // The date a check reaches its verdict, for its record; empty: the system clock.
    std::function<CalendarDate()> dateClock;

  private:
    ScreenFactory factory_;
    std::array<std::unique_ptr<Screen>, kScreenCount> screens_;
};

}  // namespace brelin
