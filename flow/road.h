#pragma once

// A stage's road as a table: one row a question, in the order the Code asks them, walked by
// the one piece of code below, as Screen::carryOut carries out any answer of a screen.
//
// A row names its screen, the article in force while it is up, when it is shown (and where
// the road goes when it is not), where Back leads, where an answer asked again leads, and
// where each outcome word leads. What the Code decides by (the kind of name, the year, an
// earlier answer) is a named condition, a plain function; everything else is a value. An
// ended program leads to the road's own end, the same for every row of a stage.

#include <array>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <span>

#include "mdl_main.h"

namespace brelin {

// A verdict the flow shows itself after an answer, with the reference it displays (none: the
// reference standing). Its Back asks the row's question once more; its New Name ends the check.
struct FlowVerdict {
    ScreenId screen;
    const char* article = nullptr;
};

// Where the road goes next: a row, or first a verdict the flow shows.
template <class Position>
struct Next {
    constexpr Next(Position row) : to(row) {}
    constexpr Next(FlowVerdict shown) : verdict(shown) {}
    Position to{};
    std::optional<FlowVerdict> verdict;
};

// A way out of a row: fixed, or chosen by a condition of the Code.
template <class Position>
class Way {
  public:
    using Choice = Next<Position> (*)(Context& context);
    constexpr Way() = default;
    constexpr Way(Position row) : fixed_(row), set_(true) {}
    constexpr Way(FlowVerdict verdict) : fixed_(verdict), set_(true) {}
    constexpr Way(Choice choose) : choose_(choose), set_(true) {}

    constexpr bool given() const { return set_; }
    Next<Position> operator()(Context& context) const {
        if (!set_) std::abort();  // unreachable: every road is checked while compiling
        return choose_ ? choose_(context) : fixed_;
    }

  private:
    Next<Position> fixed_{Position{}};
    Choice choose_ = nullptr;
    bool set_ = false;
};

// The article the stage sets before the question: fixed, chosen from the state, or none
// (the reference standing is kept: the screen or an earlier row sets it).
class ArticleInForce {
  public:
    using Choice = const char* (*)(const ChecklistState& state);
    constexpr ArticleInForce() = default;
    constexpr ArticleInForce(const char* fixed) : fixed_(fixed) {}
    constexpr ArticleInForce(Choice choose) : choose_(choose) {}

    const char* operator()(const ChecklistState& state) const {
        return choose_ ? choose_(state) : fixed_;
    }

  private:
    const char* fixed_ = nullptr;
    Choice choose_ = nullptr;
};

inline constexpr ArticleInForce kept{};

// An outcome word and where it leads.
template <class Position>
struct OnWord {
    Outcome word;
    Way<Position> to;
};

// The words a row tests for itself, in the order it tests them; any other word, and a row
// that tests none, goes the row's `otherwise` way.
template <class Position>
class Words {
  public:
    constexpr Words() = default;
    constexpr Words(std::initializer_list<OnWord<Position>> words) {
        for (const OnWord<Position>& word : words) {
            if (count_ == words_.size()) std::abort();  // more words than a row can hold
            words_[count_++] = word;
        }
    }
    constexpr std::span<const OnWord<Position>> list() const { return {words_.data(), count_}; }

  private:
    std::array<OnWord<Position>, 2> words_{};
    std::size_t count_ = 0;
};

using Condition = bool (*)(Context& context);
using Effect = void (*)(Context& context);

// One question of a stage.
template <class Position>
struct Row {
    Position at;
    ScreenId screen;
    ArticleInForce article = kept;
    Condition shownWhen = nullptr;                 // none: always
    Way<Position> skipped = {};                    // where a row not shown leads
    Effect before = nullptr;                       // what the stage sets just before the showing
    std::optional<Position> again = std::nullopt;  // none: it opens no verdict; Again answers
    Way<Position> back = {};
    Effect answered = nullptr;  // what the stage takes from the answer, before it goes on
    Words<Position> words = {};
    Way<Position> otherwise = {};
};

// A stage's rows and where they end: an ended program, and a check ended at a verdict the
// flow showed itself.
template <class Position>
struct Road {
    std::span<const Row<Position>> rows;
    Position ended;
    Position checkEnded;

    // Every row has its ways out: Back, an answer, and a skip where it is not always shown;
    // no two rows stand at one position. Checked while compiling, with static_assert.
    constexpr bool complete() const {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row<Position>& r = rows[i];
            if (!r.back.given() || !r.otherwise.given()) return false;
            if (r.shownWhen && !r.skipped.given()) return false;
            for (const OnWord<Position>& on : r.words.list())
                if (!on.to.given()) return false;
            for (std::size_t j = 0; j < i; ++j)
                if (rows[j].at == r.at) return false;
        }
        return true;
    }

    const Row<Position>& row(Position at) const {
        for (const Row<Position>& r : rows)
            if (r.at == at) return r;
        std::abort();  // a position without its row is a build fault
    }
};

template <class Position>
Position follow(Context& context, const Road<Position>& road, const Row<Position>& row,
                const Way<Position>& way) {
    const Next<Position> next = way(context);
    if (!next.verdict) return next.to;
    ask(context, next.verdict->screen, next.verdict->article);
    if (ended(context)) return road.ended;
    return context.state.NavResult == NavResult::Again ? row.at : road.checkEnded;
}

// Walks one row: shows its question where it applies, and returns the row the road goes to.
// The showing is read in the order every question is: the end of the program first, then
// Again, then Back, then the word the answer left.
template <class Position>
Position walk(Context& context, const Road<Position>& road, Position at) {
    const Row<Position>& row = road.row(at);
    if (row.shownWhen && !row.shownWhen(context)) return follow(context, road, row, row.skipped);
    if (row.before) row.before(context);
    Screen& screen = ask(context, row.screen, row.article(context.state));
    const NavResult nav = context.state.NavResult;
    if (ended(context)) return road.ended;
    if (nav == NavResult::Again && row.again) return *row.again;
    if (nav == NavResult::Back) return follow(context, road, row, row.back);
    if (row.answered) row.answered(context);
    for (const OnWord<Position>& on : row.words.list())
        if (screen.ScreenOutcome == on.word) return follow(context, road, row, on.to);
    return follow(context, road, row, row.otherwise);
}

// Walks a stage procedure's road from a row to its end: `Done` leaves the stage, `Ended`
// leaves it with the check of the name ended.
template <class Position>
void walkStage(Context& context, const Road<Position>& road, Position from) {
    Position at = from;
    while (at != Position::Done && at != Position::Ended) at = walk(context, road, at);
    if (at == Position::Ended) context.state.CheckEnded = true;
}

}  // namespace brelin
