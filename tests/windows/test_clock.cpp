// The year clock as the program reads it, with no clock set by a test: the local calendar
// year, which is never more than a day from the calendar of universal time.
#include <gtest/gtest.h>

#include <chrono>

#include "checklist_state.h"
#include "context.h"
#include "scripted_host.h"

namespace brelin {
namespace {

int universalYear(std::chrono::system_clock::time_point moment) {
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    return static_cast<int>(std::chrono::year_month_day(day).year());
}

TEST(YearClock, ReadsTheLocalCalendarYear) {
    test::ScriptedHost host;
    ChecklistState state;
    Context context(state, host, nullptr);
    const auto now = std::chrono::system_clock::now();
    const int read = context.currentYear();
    EXPECT_GE(read, universalYear(now - std::chrono::days(1)));
    EXPECT_LE(read, universalYear(now + std::chrono::days(1)));
}

}  // namespace
}  // namespace brelin
