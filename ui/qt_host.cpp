#include "qt_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#ifdef BRELIN_XCB
#include <xcb/xcb.h>
#endif

#include "focus_mark.h"
#include "host_texts.h"
#include "hurried_hands.h"
#include "record_copy.h"
#include "screen_view.h"

namespace brelin {

QtHost::QtHost() {
    if (qApp) {
        hurriedHands_ = std::make_unique<HurriedHands>();
        qApp->installEventFilter(hurriedHands_.get());
        focusMarks_ = std::make_unique<FocusMarks>();
        keepKeyboard();
    }
}

// Between a screen hiding and the next one taking the keyboard no window of the program's
// would be on the screen: the window system gives the keys typed then to some other window,
// or none, and they are lost. A window of one pixel, out of sight and out of the window
// manager's hands, takes the keyboard for that while. On X11 only: elsewhere the keyboard
// stays with the program.
void QtHost::keepKeyboard() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    keyboardKeeper_ = std::make_unique<QWindow>();
    keyboardKeeper_->setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    keyboardKeeper_->setGeometry(-16, -16, 1, 1);
    keyboardKeeper_->setTitle(QStringLiteral(" "));  // with none, Qt would give the program's name
    keyboardKeeper_->show();
#ifdef BRELIN_XCB
    // Not one of the program's windows for tools that look for them by process: only the
    // screens are.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* x = x11->connection();
        static constexpr char kPid[] = "_NET_WM_PID";
        if (xcb_intern_atom_reply_t* reply =
                xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof kPid - 1, kPid), nullptr)) {
            xcb_delete_property(x, static_cast<xcb_window_t>(keyboardKeeper_->winId()),
                                reply->atom);
            std::free(reply);
        }
    }
#endif
    hurriedHands_->setKeeper(keyboardKeeper_.get());
}

// The message box goes first: it may be a child of a screen's dialog, which would take it
// along.
QtHost::~QtHost() {
    delete messageBox_;
}

int QtHost::clicksDropped() const {
    return hurriedHands_ ? hurriedHands_->clicksDropped() : 0;
}

QDialog* QtHost::dialog(ScreenId id) const {
    const auto& view = views_[static_cast<std::size_t>(id)];
    return view ? view->dialog() : nullptr;
}

int QtHost::dialogsBuilt() const {
    int n = 0;
    for (const auto& view : views_) n += view != nullptr;
    return n;
}

ScreenView& QtHost::viewFor(Screen& screen) {
    auto& slot = views_[static_cast<std::size_t>(screen.id())];
    if (!slot) {
        slot = std::make_unique<ScreenView>(screen);
        if (screen.kind() == ScreenKind::Verdict) offerRecordCopy(*slot->dialog(), record());
    }
    return *slot;
}

ScreenView* QtHost::built(const Screen& screen) const {
    return views_[static_cast<std::size_t>(screen.id())].get();
}

void QtHost::runModal(Screen& screen) {
    ScreenView& view = viewFor(screen);
    view.arrive();
    view.sync();
    standOver(view.dialog(), screen);
    takeTypingAhead(view.dialog());
    view.prepareShowing();
    ++showings_;
    view.dialog()->exec();
}

// A screen shown over another that is still up (a help screen over its question) is that
// screen's transient: the window manager then keeps the two together, minimising and
// bringing them back as one and handing the focus to the one in front, so a question
// screen is never left waiting for a help screen the user cannot see.
void QtHost::standOver(QDialog* dialog, const Screen& screen) {
    QDialog* below = visibleBelow(screen);
    dialog->winId();  // the native window, which carries the relation
    if (QWindow* handle = dialog->windowHandle())
        handle->setTransientParent(below ? below->windowHandle() : nullptr);
}

// The nearest screen beneath this one on the stack that is up.
QDialog* QtHost::visibleBelow(const Screen& screen) const {
    const auto& shown = stack();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (*it == &screen) continue;
        if (ScreenView* view = built(**it); view && view->dialog()->isVisible())
            return view->dialog();
    }
    return nullptr;
}

// Keys typed just before the key that hid a screen was taken are the window system's for
// the screen that hid, and come to it once the next one is up. A modal window keeps every
// key from a window that is not its own (a transient of it): the screens hidden are made
// the new one's, so that their keys reach the keeper of hurried hands, which gives what they
// type to the new screen. A screen shown again stands over the one below it once more.
void QtHost::takeTypingAhead(QDialog* dialog) {
    QWindow* front = dialog->windowHandle();
    if (!front) return;
    for (const auto& view : views_) {
        if (!view || view->dialog() == dialog || view->dialog()->isVisible()) continue;
        if (QWindow* hidden = view->dialog()->windowHandle()) hidden->setTransientParent(front);
    }
    if (keyboardKeeper_) keyboardKeeper_->setTransientParent(front);
}

QDialog* QtHost::layOut(Screen& screen) {
    ScreenView& view = viewFor(screen);
    view.arrive();
    view.sync();
    return view.dialog();
}

QImage QtHost::picture(Screen& screen) {
    QDialog* dlg = layOut(screen);
    dlg->setAttribute(Qt::WA_DontShowOnScreen, true);
    dlg->show();
    QImage image = dlg->grab().toImage();
    dlg->hide();
    dlg->setAttribute(Qt::WA_DontShowOnScreen, false);
    return image;
}

// Hiding ends the dialog's exec() as done() would, but keeps its native window: done()
// closes the window, so every showing would build a new one, and the platform keeps
// bookkeeping for each window it has flushed.
//
// The last screen up that hides with the keyboard hands it to the keeper first, which keeps
// it until the next screen takes it as it comes up. A help screen that hides with the
// keyboard over its question hands it back to the question, which stays up: a window
// manager would give it there too, but without one the window system gives it to no
// window, and the question would take no key.
void QtHost::hideScreen(Screen& screen) {
    ScreenView* view = built(screen);
    if (!view) return;
    QWindow* window = view->dialog()->windowHandle();
    const bool last = std::none_of(views_.begin(), views_.end(), [view](const auto& other) {
        return other && other.get() != view && other->dialog()->isVisible();
    });
    const bool keyboard = window && window == QGuiApplication::focusWindow();
    if (keyboardKeeper_ && last && keyboard) keyboardKeeper_->requestActivate();
    view->dialog()->hide();
    const bool overQuestion = screen.kind() == ScreenKind::Help && !last;
    if (QDialog* below = overQuestion && keyboard ? visibleBelow(screen) : nullptr)
        below->activateWindow();
}

// A help screen closed over this one, which was activated again: it starts anew where its
// keyboard starts, and a screen reader hears its question again, as at its showing, not
// only the button that opened the help.
void QtHost::refresh(Screen& screen) {
    ScreenView* view = built(screen);
    if (!view) return;
    view->arrive();
    view->sync();
    view->focusKeyboardStart();
}

void QtHost::endProgram() {
    ended_ = true;
    for (auto& view : views_)
        if (view && view->dialog()->isVisible()) view->dialog()->hide();
}

// The message stands over the screen that gives it, as its child. A message of no
// window's is one that the modal screen blocks, and when it closes Qt hands the focus on
// to the screen, just before the flow hides it and shows it again.
//
// The screen that gives the message is the year screen refusing a year, which hides at
// once after it and is shown again. Hidden as the message is answered, before the message
// closes, it is not made active between the two: a screen reader then announces it once,
// as it is shown again, not also as the message hands it the focus.
//
// Between the message closing and the screen taking the keyboard again no window of the
// program's would have it: the keeper takes it as the message is answered. Keys typed
// before the program took the key that answered it come to the message's window: the box
// is built once and afterwards only hidden, like the screens, so that its window is still
// there to take them, and the keeper of hurried hands gives what they type to the screen.
void QtHost::message(const std::string& text) {
    if (ended_) return;
    ScreenView* over = stack().empty() ? nullptr : built(*stack().back());
    QWidget* parent = over ? over->dialog() : nullptr;
    if (!messageBox_) {
        messageBox_ = new QMessageBox(parent);
        QMessageBox& box = *messageBox_;
        box.setWindowTitle(toQString(kProgramName));
        box.setTextFormat(Qt::PlainText);
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        // Message text and OK only: no picture on the button either, which some desktops'
        // styles would give a standard button. Each such picture, once drawn, also stayed in
        // Qt's pixmap cache, a new one with every box: memory grew with every refused year.
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        box.button(QMessageBox::Ok)->setText(toQString(kMessageButton));
        box.setObjectName(QStringLiteral("messageBox"));
        QObject::connect(&box, &QMessageBox::buttonClicked, &box, [this] {
            if (keyboardKeeper_) keyboardKeeper_->requestActivate();
            if (messageOver_) messageOver_->hide();
        });
    } else if (messageBox_->parentWidget() != parent) {
        messageBox_->setParent(parent, messageBox_->windowFlags());
    }
    messageOver_ = parent;
    messageBox_->setText(toQString(text));
    ++showings_;
    messageBox_->exec();
}

}  // namespace brelin
