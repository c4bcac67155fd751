#include "screen_dialog.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "window_place.h"

namespace brelin {

// Qt 6.4 keeps two records of the active window. Hiding a dialog clears the widgets' one
// (QApplication::activeWindow) at once, while QtGui keeps the dialog as its focus window
// until the platform reports a change. A dialog shown again before that, as a screen is
// after a refused answer, gets its activation dropped as no change: it stays inactive for
// a screen reader, which falls silent, although keys still reach it. Once shown, a dialog
// that QtGui has as its focus window is made the widgets' active window as well.
void ScreenDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && windowHandle() && QGuiApplication::focusWindow() == windowHandle() &&
            QApplication::activeWindow() != this)
            QApplication::setActiveWindow(this);
    });
}

void ScreenDialog::place() {
    placedWith_ = frameOf(this);
    checkFrame_ = true;
    if (placement_ == Placement::SystemDefault) return;
    placeWindow(this, placement_, reference_);
}

// The first window the window manager frames is placed before its frame is known. Once
// the window manager has framed it and handed it the focus, the frame is known: a frame
// other than the one it was placed with moves it to its place once more.
bool ScreenDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && checkFrame_) {
        checkFrame_ = false;
        if (frameOf(this) != placedWith_) {
            if (refit_) refit_();
            placeWindow(this, placement_, reference_);
        }
    }
    return QDialog::event(event);
}

}  // namespace brelin
