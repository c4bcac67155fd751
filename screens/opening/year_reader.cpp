#include "year_reader.h"

#include <algorithm>
#include <array>
#include <string>

namespace brelin {

namespace {

// The first digit, zero, of each run of ten decimal digits (general category Nd, Unicode
// 14): every script's digits read as the digits they are. A run's digits follow its zero
// in order of value.
constexpr std::array<char32_t, 66> kDigitZeros = {
    0x0030,  0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,
    0x0C66,  0x0CE6,  0x0D66,  0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,
    0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,
    0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0,
    0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2,
    0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0,
};

// The digit's value, or -1 for a character that is no decimal digit.
int digitValue(char32_t c) {
    const auto* after = std::upper_bound(kDigitZeros.begin(), kDigitZeros.end(), c);
    if (after == kDigitZeros.begin()) return -1;
    const char32_t zero = *(after - 1);
    return c - zero < 10 ? static_cast<int>(c - zero) : -1;
}

// Blanks of every kind (the White_Space property): what a paste brings along, a line's end
// included, and the no-break and typographic spaces, which look like any other blank.
bool isBlank(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// The next character of UTF-8 text, from `at` on, which it moves past it; a byte that does
// not begin a well-formed character (overlong, a surrogate, beyond U+10FFFF, cut short)
// is a character of its own that is nothing the reader knows.
constexpr char32_t kMalformed = 0xFFFFFFFF;
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return text[at++];
    int length = 0;
    char32_t c = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        ++at;
        return kMalformed;
    }
    if (text.size() - at < static_cast<std::size_t>(length)) {
        ++at;
        return kMalformed;
    }
    for (int k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) {
            ++at;
            return kMalformed;
        }
        c = (c << 6) | (byte(at + k) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return kMalformed;
    }
    at += length;
    return c;
}

// The entry in the reader's own terms: each blank a space, each digit its ASCII digit,
// the sign and the point themselves, and anything else a letter that no number holds.
std::string plainForm(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = nextCharacter(text, at);
        if (const int digit = digitValue(c); digit >= 0)
            plain += static_cast<char>('0' + digit);
        else if (isBlank(c))
            plain += ' ';
        else if (c == '+' || c == '-' || c == '.')
            plain += static_cast<char>(c);
        else
            plain += 'x';
    }
    return plain;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

YearEntry readYear(std::string_view entry) {
    const std::string text = plainForm(entry);
    std::size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    std::string_view s = std::string_view(text).substr(begin, end - begin);

    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }

    std::size_t i = 0;
    while (i < s.size() && isDigit(s[i])) ++i;
    const std::string_view whole = s.substr(0, i);
    std::string_view fraction;
    if (i < s.size() && s[i] == '.') {
        const std::size_t start = ++i;
        while (i < s.size() && isDigit(s[i])) ++i;
        fraction = s.substr(start, i - start);
    }
    if (i != s.size() || (whole.empty() && fraction.empty())) return {};

    // The magnitude of the whole part, capped well above the 16-bit range so that a
    // long run of digits cannot overflow.
    constexpr long kCap = 1'000'000;
    long magnitude = 0;
    for (char c : whole) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kCap) magnitude = kCap;
    }

    if (!fraction.empty()) {
        const char first = fraction.front();
        bool beyondHalf = false;
        for (std::size_t k = 1; k < fraction.size() && !beyondHalf; ++k)
            beyondHalf = fraction[k] != '0';
        const bool up = first > '5' || (first == '5' && (beyondHalf || magnitude % 2 == 1));
        if (up && magnitude < kCap) ++magnitude;
    }

    const long value = negative ? -magnitude : magnitude;
    if (value > 32767) return {YearReading::Above, 0};
    if (value < -32768) return {YearReading::Below, 0};
    return {YearReading::Year, static_cast<std::int16_t>(value)};
}

}  // namespace brelin
