// Fuzz target for the year box's reader: no crash, hang or sanitizer report on any entry,
// and every entry outside the accepted forms is refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "year_reader.h"

namespace {

bool acceptedCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ' ' || c == '\t';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const brelin::YearEntry entry = brelin::readYear(text);
    bool plain = true;
    int digits = 0;
    for (char c : text) {
        plain = plain && acceptedCharacter(c);
        digits += c >= '0' && c <= '9';
    }
    // Anything with a letter, a comma, a non-ASCII byte or no digit at all must be refused.
    if ((!plain || digits == 0) && entry.reading != brelin::YearReading::NotANumber) std::abort();
    // A plain entry of at most four digits and nothing else is always its own year.
    if (size >= 1 && size <= 4 && digits == static_cast<int>(size)) {
        int value = 0;
        for (char c : text) value = value * 10 + (c - '0');
        if (entry.reading != brelin::YearReading::Year || entry.value != value) std::abort();
    }
    return 0;
}
