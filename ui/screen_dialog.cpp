#include "screen_dialog.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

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

}  // namespace brelin
