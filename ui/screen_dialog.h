#pragma once

#include <QCloseEvent>
#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <functional>

#include "screen.h"

namespace brelin {

// A dialog that the window manager, Escape and Alt+F4 cannot close: its buttons are the
// only way out, and only the host ends its showing.
class ScreenDialog : public QDialog {
  public:
    using QDialog::QDialog;
    void reject() override {}

    // Where the screen opens: centred, at its own place, or where the system puts it.
    void setPlacement(Placement placement, QPoint reference) {
        placement_ = placement;
        reference_ = reference;
    }
    // Before each showing: the window where its screen opens, frame included.
    void place();
    // What sizes the window to the room it has, called again once the window manager has
    // told the frame it draws.
    void setRefit(std::function<void()> refit) { refit_ = std::move(refit); }

  protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

  private:
    Placement placement_ = Placement::Centred;
    QPoint reference_;
    QMargins placedWith_;  // the frame taken when it was last placed
    bool checkFrame_ = false;
    std::function<void()> refit_;
};

// A screen's dialog, modal, with the screen's title, place and ground; its title bar has
// no close box, no system menu, no minimise or maximise.
ScreenDialog* makeScreenDialog(const Screen& screen);

// Qt posts every new widget a polish request, and a push button answers its own by asking
// its row's layout again. Answered in the showing's event loop, after the dialog was laid
// out, that lays the dialog out a second time after its first paint, or at its next
// showing when it was closed at once. Answered here, before the layout.
void answerPolishRequests(QWidget* dialog);

}  // namespace brelin
