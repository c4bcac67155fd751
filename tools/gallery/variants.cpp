#include "variants.h"

#include <set>

#include "screen.h"

namespace brelin::tools {

namespace {

constexpr int kYears[] = {1760, 1800, 1885, 1886, 1889, 1900, 1907, 1911, 1912,
                          1940, 1955, 1960, 1980, 1995, 2001, 2008, 2012, 2026};

ChecklistState stateFor(int kind, int year, bool rankMisplaced, bool superfluous) {
    ChecklistState st;
    setKindOfName(st, static_cast<std::int16_t>(kind));
    st.PubYear = static_cast<std::int16_t>(year);
    st.ArticleRef = "29, 30, 31";
    st.RankMisplaced = rankMisplaced;
    st.IsSuperfluous = superfluous;
    st.IsOriginalName = true;
    return st;
}

std::string look(const Screen& screen) {
    std::string s;
    for (const Control& c : screen.controls()) {
        s += c.name;
        s += c.visible ? '+' : '-';
        s += c.enabled ? 'e' : 'd';
        if (c.visible) s += c.caption;
        s += '\x1f';
    }
    return s;
}

}  // namespace

void apply(Context& context, const Variant& variant) {
    context.state = variant.state;
    context.screen(variant.id).activate();
}

std::vector<Variant> screenVariants(Context& context) {
    std::vector<Variant> variants;
    for (std::size_t i = 0; i < kScreenCount; ++i) {
        const auto id = static_cast<ScreenId>(i);
        Screen& screen = context.screen(id);
        std::set<std::string> seen;
        for (int kind = 1; kind <= 9; ++kind) {
            for (int year : kYears) {
                for (int flags = 0; flags < 3; ++flags) {
                    Variant v{id, stateFor(kind, year, flags == 1, flags == 2),
                              "kind " + std::to_string(kind) + ", " + std::to_string(year)};
                    if (flags == 1) v.label += ", rank misplaced";
                    if (flags == 2) v.label += ", superfluous";
                    apply(context, v);
                    if (seen.insert(look(screen)).second) variants.push_back(std::move(v));
                }
            }
        }
    }
    return variants;
}

}  // namespace brelin::tools
