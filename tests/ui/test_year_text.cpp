#include <gtest/gtest.h>

#include <QApplication>
#include <QChar>
#include <QClipboard>
#include <QLineEdit>
#include <string>

#include "qt_driver.h"
#include "year_reader.h"

namespace brelin {
namespace {

// Written out here: QString::fromUcs4 takes a leading U+FEFF for a byte order mark and drops it.
std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// What the year reader takes for a digit and for a blank is what Qt's own tables of the
// Unicode characters say, for every character there is: each decimal digit of any script
// reads as its value, each blank surrounds a year as a space does, and every other
// character spoils an entry.
TEST(YearText, DigitsAndBlanksAreThoseOfUnicode) {
    int digits = 0, blanks = 0, mistaken = 0;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;  // no characters: no UTF-8 either
        const std::string one = utf8(c);
        std::string wrong;
        if (QChar::category(c) == QChar::Number_DecimalDigit) {
            ++digits;
            const YearEntry e = readYear(one + one);
            const int value = QChar::digitValue(c);
            if (e.reading != YearReading::Year || e.value != value * 11) wrong = "as a digit";
        } else if (QChar::isSpace(c)) {
            ++blanks;
            const YearEntry e = readYear(one + "1980" + one);
            if (e.reading != YearReading::Year || e.value != 1980) wrong = "as a blank";
        } else if (c != '.') {
            // A sign may stand before a year, not after it.
            const bool sign = c == '+' || c == '-';
            if (readYear("1980" + one).reading != YearReading::NotANumber ||
                (!sign && readYear(one + "1980").reading != YearReading::NotANumber))
                wrong = "as part of a number";
        }
        if (!wrong.empty() && ++mistaken <= 20)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << " misread " << wrong;
    }
    EXPECT_EQ(mistaken, 0);
    EXPECT_GT(digits, 600);  // Unicode 14 has 650 in 65 scripts and sets
    EXPECT_GT(blanks, 20);
}

// A year pasted into the year box as a page or a table gives it (with its line's end, or
// between no-break spaces), or in another script's digits, is the year the user sees.
TEST(YearText, APastedYearIsTheYearItShows) {
    for (const char* pasted : {"1980\n", "1980\r\n", "\u00a01980\u00a0", "\uff11\uff19\uff18\uff10",
                               "\u0661\u0669\u0668\u0660", "\u06f1\u06f9\u06f8\u06f0 "}) {
        test::UiProgram p;
        const QString result =
            p.showWith(ScreenId::frmPubTime,
                       {{"frmPubTime", [&](QWidget* w) {
                             auto* box = test::named<QLineEdit>(w, "txtPubTime");
                             QApplication::setActiveWindow(w);
                             box->setFocus();
                             QApplication::clipboard()->setText(QString::fromUtf8(pasted));
                             box->paste();
                             test::click(w, "cmdNext");
                         }}});
        EXPECT_EQ(result, "") << pasted;
        EXPECT_EQ(p.state.PubYear, 1980) << pasted;
        EXPECT_EQ(p.context.screen(ScreenId::frmPubTime).ScreenOutcome, "pass") << pasted;
    }
}

}  // namespace
}  // namespace brelin
