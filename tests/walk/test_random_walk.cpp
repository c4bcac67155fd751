#include <gtest/gtest.h>

#include <deque>

#include "mdl_main.h"
#include "screen_groups.h"
#include "walker.h"

namespace brelin::test {
namespace {

// Walks the program at random on a host of its own, checking the invariants after every
// action. Ends the program through an Exit button once its budget of actions is spent.
class WalkingHost : public Host {
  public:
    WalkingHost(std::uint64_t seed, long budget) : walker_(seed), budget_(budget) {}

    void bind(ChecklistState& state) { state_ = &state; }
    void endProgram() override {
        ended_ = true;
        invariants.check(exitPressed_, "the program ended other than by an Exit button");
    }
    bool ended() const override { return ended_; }
    void message(const std::string& text) override { recent_.push_back("Message " + text); }

    Invariants invariants;
    long actions = 0;
    long names = 0;
    std::string recentScreens() const {
        std::string s;
        for (const auto& r : recent_) s += r + " > ";
        return s;
    }

  protected:
    void runModal(Screen& screen) override {
        const ChecklistState& st = *state_;
        remember(std::string(screen.name()));
        invariants.check(stack().size() <= 2, "more than two modal screens above the flow");
        invariants.check(mayShow(screen.id(), st.RankKind, st.PubYear),
                         std::string(screen.name()) + " shown for kind " +
                             std::to_string(st.RankKind) + " and year " +
                             std::to_string(st.PubYear));
        if (screen.id() == ScreenId::frmRank) {
            ++names;
            invariants.check(
                !st.RankMisplaced && !st.IsSuperfluous && !st.InfraEpithetFailed && !st.CheckEnded,
                "a per-name flag still set at the restart");
        }
        int onThisShowing = 0;
        while (screen.shown() && !ended_ && invariants.violation.empty()) {
            const bool allowExit = actions >= budget_;
            const WalkAction action = walker_.pick(screen, allowExit);
            if (action.control.empty()) {
                invariants.check(false, std::string(screen.name()) + " offers no way out");
                ended_ = true;
                return;
            }
            if (action.control == "cmdExit") exitPressed_ = true;
            ++actions;
            ++onThisShowing;
            Walker::perform(screen, action);
            if (action.control == "cmdNewName")
                invariants.check(st.NavResult == NavResult::Forward,
                                 "New Name left NavResult not Forward");
            if (onThisShowing > 10000)
                invariants.check(false, std::string(screen.name()) + " never hides");
            if (actions > budget_ + 100000)
                invariants.check(false, "no Exit reached after the budget");
        }
        if (!invariants.violation.empty()) ended_ = true;
    }
    void hideScreen(Screen&) override {}
    void refresh(Screen&) override {}

  private:
    void remember(std::string name) {
        recent_.push_back(std::move(name));
        if (recent_.size() > 40) recent_.pop_front();
    }

    Walker walker_;
    long budget_;
    ChecklistState* state_ = nullptr;
    std::deque<std::string> recent_;
    bool ended_ = false;
    bool exitPressed_ = false;
};

TEST(RandomWalk, TwoHundredThousandActionsKeepEveryInvariant) {
    const std::uint64_t firstSeed = 20261222;
    long actions = 0, names = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + 40; ++seed) {
        ChecklistState state;
        WalkingHost host(seed, 5000);
        host.bind(state);
        Context context(state, host, makeScreen);
        context.clock = [] { return 2026; };
        mdlMain(context);
        ASSERT_EQ(host.invariants.violation, "")
            << "seed " << seed << " after " << host.actions << " actions: " << host.recentScreens();
        actions += host.actions;
        names += host.names;
    }
    EXPECT_GE(actions, 200000);
    EXPECT_GE(names, 1000);
    std::printf("walked %ld actions over %ld names\n", actions, names);
}

}  // namespace
}  // namespace brelin::test
