#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_name.h"
#include "year_reader.h"

namespace brelin {
namespace {

struct Case {
    std::string text;
    YearReading reading;
    int value;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class YearReaderTest : public ::testing::TestWithParam<Case> {};

TEST_P(YearReaderTest, ReadsAndRounds) {
    const Case& c = GetParam();
    const YearEntry e = readYear(c.text);
    EXPECT_EQ(e.reading, c.reading) << "\"" << c.text << "\"";
    if (c.reading == YearReading::Year) {
        EXPECT_EQ(e.value, c.value) << "\"" << c.text << "\"";
    }
}

constexpr auto N = YearReading::NotANumber;
constexpr auto Y = YearReading::Year;
constexpr auto Lo = YearReading::Below;
constexpr auto Hi = YearReading::Above;

INSTANTIATE_TEST_SUITE_P(
    Entries, YearReaderTest,
    ::testing::Values(
        // plain decimal forms
        Case{"1980", Y, 1980}, Case{"  1980  ", Y, 1980}, Case{"\t1980\t", Y, 1980},
        Case{"+1980", Y, 1980}, Case{"-1800", Y, -1800}, Case{"17", Y, 17}, Case{"0", Y, 0},
        Case{"01980", Y, 1980}, Case{"1980.", Y, 1980}, Case{".5", Y, 0}, Case{"-0.4", Y, 0},
        // rounding, halves to even, on the digits themselves
        Case{"1800.4", Y, 1800}, Case{"1752.5", Y, 1752}, Case{"1753.5", Y, 1754},
        Case{"1752.6", Y, 1753}, Case{"1752.50", Y, 1752}, Case{"1752.5000000000000001", Y, 1753},
        Case{"1752.4999999999999999", Y, 1752}, Case{"-1752.5", Y, -1752},
        Case{"-1753.5", Y, -1754},
        // the 16-bit edges
        Case{"32767", Y, 32767}, Case{"32767.4", Y, 32767}, Case{"32767.5", Hi, 0},
        Case{"32768", Hi, 0}, Case{"-32768", Y, -32768}, Case{"-32768.5", Y, -32768},
        Case{"-32768.6", Lo, 0}, Case{"-32769", Lo, 0}, Case{"99999999999999999999", Hi, 0},
        Case{"-99999999999999999999", Lo, 0},
        // not numbers
        Case{"", N, 0}, Case{"   ", N, 0}, Case{"abc", N, 0}, Case{".", N, 0}, Case{"+", N, 0},
        Case{"-", N, 0}, Case{"+-1980", N, 0}, Case{"19 80", N, 0}, Case{"1,980", N, 0},
        Case{"1980,5", N, 0}, Case{"1.98e3", N, 0}, Case{"1E3", N, 0}, Case{"0x7BC", N, 0},
        Case{"&H7BC", N, 0}, Case{"inf", N, 0}, Case{"nan", N, 0}, Case{"$1980", N, 0},
        Case{"1980$", N, 0}, Case{"1980.5.1", N, 0}, Case{"\xd9\xa1\xd9\xa9\xd9\xa8\xd9\xa0", N, 0},
        Case{"\xef\xbc\x91\xef\xbc\x99\xef\xbc\x98\xef\xbc\x90", N, 0},
        Case{"\xc2\xa0"
             "1980",
             N, 0},
        Case{"1980\n", N, 0},
        Case{std::string("19\0"
                         "80",
                         5),
             N, 0}),
    [](const auto& info) { return "entry" + std::to_string(info.index); });

TEST(YearReader, MillionCharactersAtOnce) {
    EXPECT_EQ(readYear(std::string(1'000'000, '9')).reading, YearReading::Above);
    EXPECT_EQ(readYear(std::string(1'000'000, 'x')).reading, YearReading::NotANumber);
    EXPECT_EQ(readYear(std::string(999'996, '0') + "1980").value, 1980);
    EXPECT_EQ(readYear("1752." + std::string(1'000'000, '4')).value, 1752);
}

}  // namespace
}  // namespace brelin
