#pragma once

#include <string>

#include "host.h"

namespace brelin {

// The host of the page: each screen is drawn by the page's script from the record that
// this host hands it, and a modal showing waits for the page to report what the user did.
// The wait suspends the flow where it stands (the whole call stack is kept and resumed
// when the page answers), so the flow reads as it does on the desktop.
class WebHost : public Host {
  public:
    void endProgram() override;
    bool ended() const override { return ended_; }
    void message(const std::string& text) override;

    // A screen drawn as it stands and taken away again, outside any showing: the pictures
    // and checks of every look of every screen.
    static void draw(Screen& screen);
    static void erase(Screen& screen);

  protected:
    void runModal(Screen& screen) override;
    void hideScreen(Screen& screen) override;
    void refresh(Screen& screen) override;

  private:
    // Carries out one report of the page: a press, a tick or a typed text.
    void perform(Screen& screen, const std::string& report);

    bool ended_ = false;
};

}  // namespace brelin
