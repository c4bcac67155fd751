#pragma once

#include <memory>
#include <string>
#include <vector>

#include "checklist_state.h"
#include "context.h"
#include "host.h"
#include "mdl_main.h"
#include "screen.h"

namespace brelin::test {

// One expected showing: the screen's name (or "Message" for the year screen's message
// box) and what to do there, as '|'-separated actions:
//   cmdNext        press a button, or select an option
//   +chk1 / -chk1  tick or untick a box
//   txtPubTime=x   type x into a text box
//   lblX?=text     the control's caption must be exactly text
//   lblX?shown / lblX?hidden / chkX?ticked / chkX?unticked / chkX?enabled / chkX?disabled
//   ?ref=text      ArticleRef must be exactly text
//   stop           end the run here, with the screen still up
// For "Message" the actions are the exact message text; the screen "*" matches any.
struct Answer {
    std::string screen;
    std::string actions;
};

// A road: the answers given, screen by screen, in order; roads join with +.
using Road = std::vector<Answer>;
Road operator+(Road a, const Road& b);

// From the title screen to the first screen after the year, for a kind and a year.
Road opening(const char* option, const char* year);

// The actions of one answer, split at '|'.
std::vector<std::string> splitActions(const std::string& actions);

// Answers each shown screen from a table and fails on the first one that differs. On a
// failure it ends the program, so the flow unwinds at once.
class ScriptedHost : public Host {
  public:
    explicit ScriptedHost(std::vector<Answer> script = {});

    void endProgram() override;
    bool ended() const override { return ended_; }
    void message(const std::string& text) override;

    void append(std::vector<Answer> more);
    void watch(const ChecklistState& state) { state_ = &state; }

    const std::string& failure() const { return failure_; }
    bool exited() const { return exited_; }    // by an Exit button
    bool stopped() const { return stopped_; }  // at a "stop" of the script
    std::size_t remaining() const { return script_.size() - next_; }
    const std::vector<std::string>& shown() const { return shown_; }
    std::size_t deepest() const { return deepest_; }

  protected:
    void runModal(Screen& screen) override;
    void hideScreen(Screen&) override {}
    void refresh(Screen&) override {}

  private:
    void fail(const std::string& why);
    bool perform(Screen& screen, const std::string& action);

    std::string ref() const { return state_ ? state_->ArticleRef : std::string(); }

    const ChecklistState* state_ = nullptr;
    std::vector<Answer> script_;
    std::size_t next_ = 0;
    std::string failure_;
    std::vector<std::string> shown_;
    std::size_t deepest_ = 0;
    bool ended_ = false;
    bool exited_ = false;
    bool stopped_ = false;
};

// A whole program on the scripted host, with the clock fixed at a known year.
struct Harness {
    Harness() : Harness(std::vector<Answer>{}, 2026) {}
    Harness(std::initializer_list<Answer> script) : Harness(std::vector<Answer>(script), 2026) {}
    Harness(std::vector<Answer> script, int year);
    // Runs the main loop from the title screen; returns the host's failure ("" when the
    // script was followed to its end and nothing else was shown).
    std::string run();
    // Runs the main loop from one of its steps (for instance the first step of a stage).
    std::string runFrom(brelin::Step step);
    // Shows one screen modally outside the main loop; returns the host's failure. Steps
    // may be left for later showings.
    std::string show(ScreenId id);

    ChecklistState state;
    ScriptedHost host;
    Context context;
};

// Sets the kind of name as the rank screen's Next does, from the number a test's table gives.
inline void setKind(ChecklistState& state, int kind) {
    setKindOfName(state, static_cast<std::int16_t>(kind));
}

// Turns a failure into a message that names the road.
std::string describe(const Harness& harness);

}  // namespace brelin::test
