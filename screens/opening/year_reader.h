#pragma once

#include <cstdint>
#include <string_view>

namespace brelin {

// How the year box's UTF-8 text reads. Accepted: blanks of any kind (a line's end, a
// no-break space) around an optional ASCII sign, decimal digits of any script with an
// optional ASCII decimal point and fraction (".5" and "5." too). Everything else is not a
// number: exponents, hexadecimal, digit grouping, a decimal comma, digits that are not
// decimal ones (superscripts, numerals), text that is not well-formed UTF-8, "inf", "nan".
// The reading never depends on the user's locale.
enum class YearReading : std::uint8_t {
    NotANumber,
    Below,  // a number that rounds below -32768
    Above,  // a number that rounds above 32767
    Year,   // a number that rounds into the 16-bit range; see value
};

struct YearEntry {
    YearReading reading = YearReading::NotANumber;
    std::int16_t value = 0;
};

// Reads the entry and rounds it to the nearest whole year, halves to the even one. The
// rounding works on the decimal digits themselves, so 1752.5000000000000001 is above
// the half and gives 1753.
YearEntry readYear(std::string_view text);

}  // namespace brelin
