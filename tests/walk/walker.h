#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "checklist_state.h"
#include "screen.h"

namespace brelin::test {

// Which screens the flow may show for a kind of name and a year: the table of screens
// by kind, with the year conditions of the stages.
bool mayShow(ScreenId id, int rankKind, int pubYear);

// Year entries a careless or curious user might type.
const std::vector<std::string>& awkwardYears();

// Picks, at a shown screen, any action the screen offers a user: a button, an option, a
// tick, the text box. Exit only when told to.
struct WalkAction {
    enum Kind { Press, Select, Tick, Type } kind = Press;
    std::string control;
    std::string text;
};

class Walker {
  public:
    explicit Walker(std::uint64_t seed) : random_(seed) {}
    // An action for the screen as it stands; allowExit lets Exit be chosen.
    WalkAction pick(const Screen& screen, bool allowExit);
    // Performs it on the screen the way the host passes a user's action on.
    static void perform(Screen& screen, const WalkAction& action);

  private:
    std::mt19937_64 random_;
};

// What a walk checks after every action.
struct Invariants {
    std::string violation;  // first one found
    void check(bool ok, const std::string& what) {
        if (!ok && violation.empty()) violation = what;
    }
};

}  // namespace brelin::test
