#include <gtest/gtest.h>

#include <string>

#include "year_reader.h"

namespace brelin {
namespace {

// The year box has no length limit, so the reader takes entries of any length whole: a
// year is read from all of the text, never from the part a length limit would have kept.
struct LongEntry {
    const char* name;
    std::string text;
    YearReading reading;
    int value;
};

class LongYearEntries : public ::testing::TestWithParam<LongEntry> {};

TEST_P(LongYearEntries, AreReadWhole) {
    const LongEntry& c = GetParam();
    const YearEntry e = readYear(c.text);
    EXPECT_EQ(e.reading, c.reading) << c.text.size() << " characters";
    if (c.reading == YearReading::Year) {
        EXPECT_EQ(e.value, c.value) << c.text.size() << " characters";
    }
}

const std::string megabyte(1 << 20, ' ');

INSTANTIATE_TEST_SUITE_P(
    Lengths, LongYearEntries,
    ::testing::Values(
        // 32,767 characters, Qt's usual limit, would keep "1980" of these.
        LongEntry{"BlanksThenFiveDigits", std::string(32763, ' ') + "19800", YearReading::Year,
                  19800},
        LongEntry{"BlanksToTheLimitThenAYear", std::string(32767, ' ') + "1980", YearReading::Year,
                  1980},
        LongEntry{"AYearThenAMegabyteOfBlanksThenALetter", "1980" + megabyte + "x",
                  YearReading::NotANumber, 0},
        LongEntry{"AYearThenAMegabyteOfBlanks", "1980" + megabyte, YearReading::Year, 1980},
        LongEntry{"AMegabyteOfBlanksThenAYear", megabyte + "1752", YearReading::Year, 1752},
        LongEntry{"ZerosBeforeAYear", std::string(40000, '0') + "1980", YearReading::Year, 1980},
        LongEntry{"AHalfDecidedFarPastTheLimit", "1752.5" + std::string(40000, '0') + "1",
                  YearReading::Year, 1753},
        LongEntry{"AHalfToEvenFarPastTheLimit", "1752.5" + std::string(40000, '0'),
                  YearReading::Year, 1752},
        LongEntry{"AMegabyteOfDigits", std::string(1 << 20, '9'), YearReading::Above, 0},
        LongEntry{"AMinusAndAMegabyteOfDigits", "-" + std::string(1 << 20, '9'), YearReading::Below,
                  0}),
    [](const ::testing::TestParamInfo<LongEntry>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brelin
