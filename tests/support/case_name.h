#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace brelin::test {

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
