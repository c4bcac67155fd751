#include "hurried_hands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace brelin {

namespace {

// A key by its place on the keyboard where the window system gives it (so that Shift+1 and
// 1 are one key), else by what it stands for.
std::uint64_t codeOf(const QKeyEvent& event) {
    if (event.nativeScanCode() != 0) return event.nativeScanCode();
    return (std::uint64_t{1} << 32) | static_cast<std::uint32_t>(event.key());
}

// Whether a key only types.
bool printable(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// Whether a key presses a button: Return presses the default button, an access key its own.
bool answers(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
           (event.modifiers() & Qt::AltModifier);
}

}  // namespace

HurriedHands::HurriedHands() {
    clock_.start();
}

bool HurriedHands::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            if (auto* window = qobject_cast<QWindow*>(watched))
                shown(window, event->type() == QEvent::Show);
            return false;
        case QEvent::Expose:
            if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed())
                exposed(window);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            if (auto* window = qobject_cast<QWindow*>(watched))
                return mouse(window, *static_cast<QMouseEvent*>(event));
            return false;
        case QEvent::ShortcutOverride: {
            // A key press comes to its window first as this, before any shortcut acts on it.
            auto* window = qobject_cast<QWindow*>(watched);
            if (!window) return false;
            auto* key = static_cast<QKeyEvent*>(event);
            judged_ = {codeOf(*key), key->timestamp(), true, judgeKey(window, *key)};
            if (!judged_.drop) return false;
            key->accept();  // the focus takes it: no shortcut
            return true;
        }
        case QEvent::KeyPress:
            if (auto* window = qobject_cast<QWindow*>(watched))
                return keyPress(window, *static_cast<QKeyEvent*>(event));
            return false;
        case QEvent::KeyRelease:
            // Seen on the window and again on the widget it goes to; a test may send it to
            // the widget alone.
            keyRelease(*static_cast<QKeyEvent*>(event));
            return false;
        default:
            return false;
    }
}

// --- windows ---------------------------------------------------------------------------------

void HurriedHands::shown(QWindow* window, bool visible) {
    if (window == burstWindow_) burstWindow_ = nullptr;
    for (Held& h : held_)
        if (h.window == window) h.window = nullptr;
    std::erase_if(showings_,
                  [window](const Showing& s) { return !s.window || s.window == window; });
    if (!visible) return;
    showings_.push_back({window, now(), false});
}

// A window can be seen once it is drawn on the screen, which may be a while after it is shown.
void HurriedHands::exposed(QWindow* window) {
    for (Showing& s : showings_)
        if (s.window == window && !s.exposed) {
            s.exposed = true;
            if (const auto time = now()) s.since = std::max(s.since.value_or(0), *time);
        }
    giveTypedAhead();  // typed while no screen was up, for the one that came
}

// --- clicks ----------------------------------------------------------------------------------

bool HurriedHands::mouse(QWindow* window, const QMouseEvent& event) {
    const Qt::MouseButton button = event.button();
    if (event.type() == QEvent::MouseButtonRelease) {
        if (!(dropping_ & button)) return false;
        dropping_ &= ~button;
        return true;
    }
    if (event.type() == QEvent::MouseButtonDblClick) return (dropping_ & button) != 0;

    const quint64 time = event.timestamp();
    heard(time);
    const QStyleHints* hints = QGuiApplication::styleHints();
    const quint64 gap = std::min(hints->mouseDoubleClickInterval(), kLongestBurstGap);
    const double distance = std::max<double>(hints->mouseDoubleClickDistance(), kShakyDistance);
    const QPointF moved = event.globalPosition() - lastPlace_;
    const bool burst = button == lastButton_ && time >= lastPress_ && time - lastPress_ < gap &&
                       std::abs(moved.x()) <= distance && std::abs(moved.y()) <= distance;
    lastPress_ = time;
    lastPlace_ = event.globalPosition();
    lastButton_ = button;

    bool drop;
    if (burst) {
        drop = window != burstWindow_;
    } else {
        drop = tooSoon(window, time);
        burstWindow_ = drop ? nullptr : window;
    }
    if (!drop) return false;
    dropping_ |= button;
    ++clicksDropped_;
    QApplication::beep();
    return true;
}

bool HurriedHands::tooSoon(const QWindow* window, quint64 time) const {
    for (const Showing& s : showings_)
        // A window up before any input: no click can have been aimed at an earlier one.
        if (s.window == window) return s.since && time < *s.since + kSightTime;
    return false;  // up since before the host watched it
}

// --- keys ------------------------------------------------------------------------------------

// Whether a key press is to be dropped; notes where a new press began.
bool HurriedHands::judgeKey(QWindow* window, const QKeyEvent& event) {
    heard(event.timestamp());
    const std::uint64_t code = codeOf(event);
    auto it =
        std::find_if(held_.begin(), held_.end(), [code](const Held& h) { return h.code == code; });
    // The window system repeats a held key as a release and a press of the same moment, which
    // the toolkit tells apart only when it has the press at hand as it takes the release. A
    // press seen without its release is no sign: the release may have gone to another program.
    const bool repeat =
        event.isAutoRepeat() || (it != held_.end() && it->released && event.timestamp() != 0 &&
                                 it->releasedAt == event.timestamp());
    if (it == held_.end()) it = held_.insert(held_.end(), Held{code, nullptr, false, 0});
    it->released = false;
    if (!repeat) it->window = window;

    if (window->isVisible() && window != keeper_) giveTypedAhead();  // typed before this key
    if (!window->isVisible() || window == keeper_) {
        // Typed before the program took the key that hid this window, or while the keeper
        // held the keyboard between two screens: meant for the screen that follows, where
        // only typing may go, in its order.
        if (!repeat && printable(event)) handOn(event);
        return true;
    }
    if (!repeat) return false;
    if (it->window != window) return true;  // held since before this window came up
    return answers(event);
}

bool HurriedHands::keyPress(QWindow* window, const QKeyEvent& event) {
    if (judged_.valid) {
        judged_.valid = false;
        if (judged_.code == codeOf(event) && judged_.time == event.timestamp()) return judged_.drop;
    }
    return judgeKey(window, event);
}

void HurriedHands::keyRelease(const QKeyEvent& event) {
    if (event.isAutoRepeat()) return;
    const std::uint64_t code = codeOf(event);
    for (Held& h : held_)
        if (h.code == code) {
            h.released = true;
            h.releasedAt = event.timestamp();
        }
}

// To the text box where the keyboard starts on the screen in front, if it has one. A key
// that comes while no screen is up (the one that hid is gone, the next not yet shown) waits
// for the next one, and goes there before any key typed after it.
void HurriedHands::handOn(const QKeyEvent& event) {
    typedAhead_.push_back({event.key(), event.modifiers(), event.text()});
    giveTypedAhead();
}

void HurriedHands::giveTypedAhead() {
    if (typedAhead_.empty()) return;
    QWidget* front = QApplication::activeModalWidget();
    if (!front || !front->isVisible()) return;  // no screen up yet: they wait
    const std::vector<Typed> typed = std::exchange(typedAhead_, {});
    auto* box = qobject_cast<QLineEdit*>(front->focusWidget());
    if (!box || box->isReadOnly()) return;
    for (const Typed& t : typed)
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, t.key, t.modifiers, t.text);
            QCoreApplication::sendEvent(box, &key);
        }
}

// --- time ------------------------------------------------------------------------------------

void HurriedHands::heard(quint64 time) {
    if (time == 0) return;  // an event that carries no time
    heardAt_ = time;
    heardClock_ = clock_.elapsed();
}

// Before any input the window system's time is not known.
std::optional<quint64> HurriedHands::now() const {
    if (heardAt_ == 0) return std::nullopt;
    return heardAt_ + static_cast<quint64>(clock_.elapsed() - heardClock_);
}

}  // namespace brelin
