// Fuzz target for the year box's reader: no crash, hang or sanitizer report on any entry,
// every entry outside the accepted forms is refused, and an entry reads the same in any
// script's digits and with any kind of blank.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "year_reader.h"

namespace {

bool acceptedAscii(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ' ' ||
           (c >= '\t' && c <= '\r');
}

bool same(const brelin::YearEntry& a, const brelin::YearEntry& b) {
    return a.reading == b.reading && a.value == b.value;
}

// The entry with its ASCII digits written in another script's (UTF-8 of the digit zero
// and how its last byte counts on) and its blanks as another kind of blank.
std::string rewritten(std::string_view text, std::string_view zero, std::string_view blank) {
    std::string out;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            std::string digit(zero);
            digit.back() = static_cast<char>(digit.back() + (c - '0'));
            out += digit;
        } else if (c == ' ' || c == '\t') {
            out += blank;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const brelin::YearEntry entry = brelin::readYear(text);
    bool ascii = true, plain = true;
    int digits = 0;
    for (char c : text) {
        const bool high = static_cast<unsigned char>(c) >= 0x80;
        ascii = ascii && !high;
        plain = plain && (high || acceptedAscii(c));
        digits += c >= '0' && c <= '9';
    }
    // Anything with a letter, a comma or another ASCII sign, or with no digit at all, must
    // be refused.
    if ((!plain || (ascii && digits == 0)) && entry.reading != brelin::YearReading::NotANumber)
        std::abort();
    // A plain entry of at most four digits and nothing else is always its own year.
    if (size >= 1 && size <= 4 && digits == static_cast<int>(size)) {
        int value = 0;
        for (char c : text) value = value * 10 + (c - '0');
        if (entry.reading != brelin::YearReading::Year || entry.value != value) std::abort();
    }
    if (ascii && size <= 256) {
        // Full-width digits with no-break spaces, Arabic-Indic with ideographic spaces,
        // Persian with a paste's line end: all read as the ASCII entry does.
        if (!same(brelin::readYear(rewritten(text, "\uff10", "\u00a0")), entry) ||
            !same(brelin::readYear(rewritten(text, "\u0660", "\u3000")), entry) ||
            !same(brelin::readYear(rewritten(text, "\u06f0", "\n")), entry))
            std::abort();
        // A byte that begins no character, or an overlong "1", is no part of a number.
        if (brelin::readYear(std::string(text) + "\x80").reading !=
                brelin::YearReading::NotANumber ||
            brelin::readYear("\xc0\xb1" + std::string(text)).reading !=
                brelin::YearReading::NotANumber)
            std::abort();
    }
    return 0;
}
