#include "screen_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

#include "screen_style.h"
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

ScreenDialog* makeScreenDialog(const Screen& screen) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // A fixed size alone leaves a window on Windows its sizing border, whose edges offer to
    // size it: a fixed screen asks for a border without one. Other systems keep a window at
    // its fixed size whatever its border, and pass the hint by.
    if (screen.border == Border::Fixed) flags |= Qt::MSWindowsFixedSizeDialogHint;
    auto* dlg = new ScreenDialog(nullptr, flags);
    dlg->setObjectName(toQString(std::string(screen.name())));
    dlg->setWindowTitle(toQString(screen.caption));
    dlg->setModal(true);
    dlg->setSizeGripEnabled(false);
    dlg->setPlacement(screen.placement, QPoint(screen.left, screen.top));
    dlg->setPalette(screenPalette(screen.background));
    paint(dlg, screen.background, colour::black);
    return dlg;
}

void answerPolishRequests(QWidget* dialog) {
    QCoreApplication::sendPostedEvents(dialog, QEvent::PolishRequest);
    for (QWidget* w : dialog->findChildren<QWidget*>())
        QCoreApplication::sendPostedEvents(w, QEvent::PolishRequest);
}

}  // namespace brelin
