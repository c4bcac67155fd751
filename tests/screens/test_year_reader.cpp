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
        Case{"1980$", N, 0}, Case{"1980.5.1", N, 0},
        Case{std::string("19\0"
                         "80",
                         5),
             N, 0},
        // blanks of any kind around it: a paste's line end, no-break and typographic spaces
        Case{"1980\n", Y, 1980}, Case{"1980\r\n", Y, 1980}, Case{"\n1980\v\f", Y, 1980},
        Case{"\u00a01980", Y, 1980}, Case{"1980\u00a0", Y, 1980},
        Case{"\u202f-1800\u3000", Y, -1800}, Case{"\u2007\u2028\u00851752.5\u205f", Y, 1752},
        // decimal digits of any script: full-width, Arabic-Indic, Persian, Devanagari,
        // mathematical; a fraction in them rounds as in ASCII ones
        Case{"\uff11\uff19\uff18\uff10", Y, 1980}, Case{"\u0661\u0669\u0668\u0660", Y, 1980},
        Case{"\u06f1\u06f9\u06f8\u06f0", Y, 1980}, Case{"\u0967\u096f\u096e\u0966", Y, 1980},
        Case{"\U0001d7cf\U0001d7d7\U0001d7d6\U0001d7ce", Y, 1980},
        Case{"\u0661\u0667\u0665\u0662.\u0666", Y, 1753}, Case{"1\uff19\u06f8\u0660", Y, 1980},
        Case{"\uff13\uff12\uff17\uff16\uff18", Hi, 0},
        // still not numbers: a blank inside, between sign and digits or of no width; digits
        // that are no decimal digits; other scripts' signs, points and commas
        Case{"19\u00a080", N, 0}, Case{"-\u00a01800", N, 0}, Case{"1980\n\n1753", N, 0},
        Case{"\u200b1980", N, 0}, Case{"\ufeff1980", N, 0}, Case{"1980\u2060", N, 0},
        Case{"\u00b9\u2079\u2078\u2070", N, 0}, Case{"\u2460\u2468\u2467\u245f", N, 0},
        Case{"\u216f\u2168\u216d\u2169\u2169\u2169", N, 0},
        Case{"\u2212"
             "1800",
             N, 0},
        Case{"\uff0b1980", N, 0}, Case{"\u0661\u0669\u0668\u0660\u066b\u0665", N, 0},
        Case{"\uff11\uff19\uff18\uff10\uff0e\uff15", N, 0}, Case{"1\u066c980", N, 0},
        Case{"\u00bd", N, 0}, Case{"\u00a0", N, 0}, Case{"\u3000\n", N, 0},
        // not well-formed UTF-8: an overlong "1", a lone continuation, a cut character, a
        // surrogate, beyond U+10FFFF; each a character no number holds
        Case{"198\xc0\xb1", N, 0}, Case{"1980\x80", N, 0}, Case{"1980\xef\xbc", N, 0},
        Case{"\xed\xa0\x80"
             "1980",
             N, 0},
        Case{"1980\xf4\x90\x80\x80", N, 0},
        Case{"\xe0\x80\xb1"
             "980",
             N, 0},
        Case{"\xff"
             "1980",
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
