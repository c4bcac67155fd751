#include "year_reader.h"

namespace brelin {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

YearEntry readYear(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    std::string_view s = text.substr(begin, end - begin);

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
