#pragma once

#include <QPointer>
#include <array>
#include <memory>
#include <string>

#include "host.h"
#include "screen.h"
#include "screen_style.h"

class QDialog;
class QImage;
class QMessageBox;
class QWindow;

namespace brelin {

class FocusMarks;
class HurriedHands;
class ScreenView;

// Shows screens modally, each in a dialog of its own that is built at its first showing
// and afterwards only hidden. Widgets carry their control's name as objectName.
class QtHost : public Host {
  public:
    QtHost();
    ~QtHost() override;

    void endProgram() override;
    bool ended() const override { return ended_; }
    void message(const std::string& text) override;

    // The dialog of a screen, or null when it has not been shown yet.
    QDialog* dialog(ScreenId id) const;
    int dialogsBuilt() const;
    // How many modal showings (screens and message boxes) have begun; lets a driver tell a
    // screen shown again from one still up.
    int showings() const { return showings_; }
    // How many clicks were dropped as not meant for the window they came to.
    int clicksDropped() const;

    // Lays the screen's dialog out as its record stands (building it if need be) without
    // showing it, for pictures and layout checks.
    QDialog* layOut(Screen& screen);
    QImage picture(Screen& screen);

  protected:
    void runModal(Screen& screen) override;
    void hideScreen(Screen& screen) override;
    void refresh(Screen& screen) override;

  private:
    ScreenView& viewFor(Screen& screen);
    ScreenView* built(const Screen& screen) const;
    QDialog* visibleBelow(const Screen& screen) const;
    void standOver(QDialog* dialog, const Screen& screen);
    void takeTypingAhead(QDialog* dialog);
    void keepKeyboard();

    std::array<std::unique_ptr<ScreenView>, kScreenCount> views_;
    // Keeps a hurried hand's clicks and keys from a screen it has not seen yet.
    std::unique_ptr<HurriedHands> hurriedHands_;
    std::unique_ptr<FocusMarks> focusMarks_;  // a ring around the control with the focus
    // Holds the keyboard from the moment a screen hides until the next one takes it.
    std::unique_ptr<QWindow> keyboardKeeper_;
    // The one message box, built at the first message and afterwards only hidden, and the
    // screen it stands over, which hides as it is answered.
    QPointer<QMessageBox> messageBox_;
    QPointer<QWidget> messageOver_;
    bool ended_ = false;
    int showings_ = 0;
};

}  // namespace brelin
