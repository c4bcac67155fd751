#pragma once

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

#include "screen_id.h"

namespace brelin {

// A screen in a failing check's output: its name, not its number.
inline void PrintTo(ScreenId id, std::ostream* os) {
    *os << screenName(id);
}

}  // namespace brelin

namespace brelin::test {

template <class Case>
concept NamedCase = requires(const Case& c) {
    std::string_view(c.name);
};

template <class Case>
concept ScreenCase = requires(const Case& c) {
    { c.id } -> std::convertible_to<ScreenId>;
};

// A failing parameterised case prints as its name, or else as the screen it checks, never as
// the raw bytes of its record. A test file brings these in with `using test::PrintTo;` in its
// own unnamed namespace, where the printer's look-up by argument finds them; a case of
// another shape has a PrintTo of its own beside it.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

template <ScreenCase Case>
requires(!NamedCase<Case>) void PrintTo(const Case& c, std::ostream* os) {
    *os << screenName(c.id);
}

// A parameterised case's name in the test listing, built from readable pieces. Test names
// may hold only letters, digits and underscores: every other run of characters becomes one
// underscore, and none is left at either end. The name must stay the same from build to
// build, so it never holds an address or a raw dump of the case.
inline std::string caseName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

// A scripted answer as a name: "+chk1" reads tick_chk1, "-chk1" untick_chk1, and the
// checks and separators become underscores ("chk1?ticked|opt2" reads chk1_ticked_opt2).
inline std::string actionsName(std::string_view actions) {
    std::string words;
    bool atStart = true;
    for (const char c : actions) {
        if (atStart && c == '+')
            words += "tick ";
        else if (atStart && c == '-')
            words += "untick ";
        else
            words += c;
        atStart = c == '|';
    }
    return caseName(words);
}

// The kind of name (RankKind 1 to 9) in words, as the rank screen's options name them.
inline std::string kindName(int kind) {
    static constexpr std::string_view names[] = {"NoKind",
                                                 "Family",
                                                 "SubdivisionOfFamily",
                                                 "Genus",
                                                 "SubdivisionOfGenus",
                                                 "Species",
                                                 "SubdivisionOfSpecies",
                                                 "HybridGenus",
                                                 "HybridSpecies",
                                                 "InfraspecificHybrid"};
    if (kind < 0 || kind > 9) return "Kind" + std::to_string(kind);
    return std::string(names[kind]);
}

}  // namespace brelin::test
