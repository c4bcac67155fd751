#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace brelin {

// The word a question screen leaves in its outcome slot, spelled as the rules spell it:
// lower-case, except the "No" that the two homonym questions start with, which is not "no".
class Outcome {
  public:
    enum Word : std::uint8_t {
        none,  // the empty slot: the screen has not been answered
        No,
        pass,
        fail,
        var,
        yes,
        no,
        conserve,
        reject,
        neither,
        legit,
        illegit,
        original,
        recomb,
    };

    constexpr Outcome() = default;
    constexpr Outcome(Word word) : word_(word) {}
    // A word written out: read while compiling, so that a misspelt word does not build.
    template <std::size_t N>
    consteval Outcome(const char (&text)[N]) : word_(wordOf(std::string_view(text, N - 1))) {}

    constexpr Word word() const { return word_; }
    std::string_view text() const { return kTexts[word_]; }

    friend constexpr bool operator==(Outcome, Outcome) = default;
    // Against the word's text, letter case included.
    friend bool operator==(Outcome outcome, const char* text) {
        return text != nullptr && outcome.text() == text;
    }

  private:
    static constexpr std::array<std::string_view, 14> kTexts = {
        "",         "No",     "pass",    "fail",  "var",     "yes",      "no",
        "conserve", "reject", "neither", "legit", "illegit", "original", "recomb"};

    static consteval Word wordOf(std::string_view text) {
        for (std::size_t i = 0; i < kTexts.size(); ++i)
            if (kTexts[i] == text) return static_cast<Word>(i);
        throw "not an outcome word";  // ends the compilation
    }

    Word word_ = none;
};

// The word as the rules write it, in quotes: what a failing check prints.
std::ostream& operator<<(std::ostream& os, Outcome outcome);

}  // namespace brelin
