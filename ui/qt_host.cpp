#include "qt_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QWindow>
#include <cmath>
#include <cstdint>

#include "record_copy.h"
#include "screen_view.h"

namespace brelin {

namespace {

// Screens open centred, one in the place of the other, so the second click of a
// double-click lands on whatever the next window has under the pointer, and a click that
// follows a key at once lands on the window the key opened. A window acts only on a press
// that began on it: a press is dropped, with its release, when it comes within the
// desktop's double-click time of a key pressed on another window, or of a press on
// another window within the double-click distance (another window: also this one once it
// hid or showed again). Presses are watched on the windows themselves, which see each
// press once.
class HurriedHands : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Hide:
                if (watched == window_) window_ = nullptr;
                return false;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
                return mouse(watched, *static_cast<QMouseEvent*>(event));
            case QEvent::KeyPress:
                key(watched, *static_cast<QKeyEvent*>(event));
                return false;
            default:
                return false;
        }
    }

  private:
    enum class Began : std::uint8_t { Nothing, Press, Key };

    bool mouse(QObject* watched, const QMouseEvent& event) {
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window) return false;
        const Qt::MouseButton button = event.button();
        if (event.type() == QEvent::MouseButtonRelease) {
            if (!(dropping_ & button)) return false;
            dropping_ &= ~button;
            return true;
        }
        if (event.type() == QEvent::MouseButtonDblClick) return (dropping_ & button) != 0;
        if (beganElsewhere(window, event)) {
            dropping_ |= button;
            began_ = Began::Nothing;  // the gesture is over; the next press begins anew
            return true;
        }
        record(Began::Press, window, event.timestamp());
        place_ = event.globalPosition();
        button_ = button;
        return false;
    }

    bool beganElsewhere(const QWindow* window, const QMouseEvent& event) const {
        if (began_ == Began::Nothing || window == window_) return false;
        const QStyleHints* hints = QGuiApplication::styleHints();
        const auto interval = static_cast<quint64>(hints->mouseDoubleClickInterval());
        const quint64 time = event.timestamp();
        if (time < time_ || time - time_ >= interval) return false;
        if (began_ == Began::Key) return true;
        const double distance = hints->mouseDoubleClickDistance();
        const QPointF moved = event.globalPosition() - place_;
        return event.button() == button_ && std::abs(moved.x()) <= distance &&
               std::abs(moved.y()) <= distance;
    }

    // A key pressed on a window begins a gesture there as a press does.
    void key(QObject* watched, const QKeyEvent& event) {
        if (auto* window = qobject_cast<QWindow*>(watched))
            record(Began::Key, window, event.timestamp());
    }

    void record(Began what, QWindow* window, quint64 time) {
        began_ = what;
        window_ = window;
        time_ = time;
    }

    Began began_ = Began::Nothing;  // what the last gesture began with
    QPointer<QWindow> window_;      // where it began; null once that window hid or showed again
    quint64 time_ = 0;
    QPointF place_;
    Qt::MouseButton button_ = Qt::NoButton;
    Qt::MouseButtons dropping_;  // buttons whose press was dropped, until their release
};

}  // namespace

QtHost::QtHost() {
    if (qApp) {
        hurriedHands_ = std::make_unique<HurriedHands>();
        qApp->installEventFilter(hurriedHands_.get());
    }
}

QtHost::~QtHost() = default;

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
    view.prepareShowing();
    ++showings_;
    view.dialog()->exec();
}

// A screen shown over another that is still up (a help screen over its question) is that
// screen's transient: the window manager then keeps the two together, minimising and
// bringing them back as one and handing the focus to the one in front, so a question
// screen is never left waiting for a help screen the user cannot see.
void QtHost::standOver(QDialog* dialog, const Screen& screen) {
    QWidget* below = nullptr;
    const auto& shown = stack();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (*it == &screen) continue;
        if (ScreenView* view = built(**it); view && view->dialog()->isVisible()) {
            below = view->dialog();
            break;
        }
    }
    dialog->winId();  // the native window, which carries the relation
    if (QWindow* handle = dialog->windowHandle())
        handle->setTransientParent(below ? below->windowHandle() : nullptr);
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
void QtHost::hideScreen(Screen& screen) {
    if (ScreenView* view = built(screen)) view->dialog()->hide();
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
void QtHost::message(const std::string& text) {
    if (ended_) return;
    ScreenView* over = stack().empty() ? nullptr : built(*stack().back());
    QMessageBox box(over ? over->dialog() : nullptr);
    box.setWindowTitle(QStringLiteral("Brelin"));
    box.setText(toQString(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // Message text and OK only: no picture on the button either, which some desktops' styles
    // would give a standard button. Each such picture, once drawn, also stayed in Qt's pixmap
    // cache, a new one with every box: memory grew with every refused year.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setObjectName(QStringLiteral("messageBox"));
    if (over)
        QObject::connect(&box, &QMessageBox::buttonClicked, over->dialog(),
                         [dialog = over->dialog()] { dialog->hide(); });
    ++showings_;
    box.exec();
}

}  // namespace brelin
