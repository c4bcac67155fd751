#pragma once

#include <string>
#include <vector>

#include "check_record.h"

namespace brelin {

class Screen;

// What the flow and the screens ask of the windowing side. One implementation draws real
// dialogs; the scripted one answers each screen from a test's table.
class Host {
  public:
    virtual ~Host() = default;

    // Shows the screen modally: runs its activation, and returns when it hides (or at
    // once when the program is ending). When a help or notes screen closes over a screen
    // that is still up, that screen's activation runs again.
    void showModal(Screen& screen);

    // Hides a screen that is up; its modal showing then returns.
    void hide(Screen& screen);

    // Ends the program: every showing returns at once and no further screen appears.
    virtual void endProgram() = 0;
    virtual bool ended() const = 0;

    // The one message box of the program: the text, one OK button, the title "Brelin".
    virtual void message(const std::string& text) = 0;

    // Screens being shown, the flow's own at the bottom.
    const std::vector<Screen*>& stack() const { return stack_; }

    // The road of the current name, kept from what passes through the showing step.
    CheckRecord& record() { return record_; }
    const CheckRecord& record() const { return record_; }

  protected:
    virtual void runModal(Screen& screen) = 0;
    virtual void hideScreen(Screen& screen) = 0;
    // The screen's values changed outside the host's own event handling.
    virtual void refresh(Screen& screen) = 0;

  private:
    std::vector<Screen*> stack_;
    CheckRecord record_;
};

}  // namespace brelin
