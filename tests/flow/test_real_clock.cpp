// The year screen and the record of a check with no clock set by the test: what a user meets
// on the day the check is made, read here from the calendar by another road than the
// program's (the C library's own formatting of the local date).
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "scripted_host.h"

namespace brelin::test {
namespace {

// The local date now, formatted by the C library.
std::string localDate(const char* format) {
    const std::time_t now = std::time(nullptr);
    char text[32] = {};
    std::strftime(text, sizeof text, format, std::localtime(&now));
    return text;
}

// A harness on the system's clock and calendar.
struct OnTheSystemClock : Harness {
    explicit OnTheSystemClock(std::vector<Answer> script) : Harness(std::move(script), 0) {
        context.clock = nullptr;
        context.dateClock = nullptr;
    }
};

// A test run over midnight of New Year's Eve (or of any day, for the date) reads two
// calendars; it cannot tell which one the program read, and says so.
#define SKIP_WHEN_THE_DATE_CHANGED(before, format) \
    if (localDate(format) != (before)) GTEST_SKIP() << "the date changed meanwhile"

TEST(SystemClock, TheYearScreenTakesThisYearAndRefusesTheNext) {
    const std::string year = localDate("%Y");
    const std::string next = std::to_string(std::stoi(year) + 1);
    OnTheSystemClock h(opening("optSpecies", next.c_str()) +
                       Road{{"Message", "Date in future!"},
                            {"frmPubTime", "txtPubTime=" + year + "|cmdNext"},
                            {"frmConserve", "stop"}});
    const std::string failure = h.run();
    SKIP_WHEN_THE_DATE_CHANGED(year, "%Y");
    EXPECT_EQ(failure, "") << describe(h);
}

TEST(SystemClock, TheRecordIsDatedTheDayOfTheCheck) {
    const std::string day = localDate("%Y-%m-%d");
    OnTheSystemClock h(opening("optFamily", "2000") +
                       Road{{"frmConserve", "Option1|cmdNext"}, {"frmCorrect", "stop"}});
    ASSERT_EQ(h.run(), "") << describe(h);
    const std::string header = h.host.record().entries().front();
    SKIP_WHEN_THE_DATE_CHANGED(day, "%Y-%m-%d");
    EXPECT_EQ(header.substr(header.size() - day.size()), day) << header;
    EXPECT_NE(header.find(" \u2014 checked " + day), std::string::npos) << header;
}

}  // namespace
}  // namespace brelin::test
