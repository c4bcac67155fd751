#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QWindow;

namespace brelin {

// Keeps a hurried, held or unsteady hand from answering a screen it has not seen.
//
// Screens open centred, one in the place of the other: the later clicks of a burst land on
// whatever the next window has under the pointer, a click that follows a key at once lands
// on the window the key opened, and a held key's repeats go to each window in turn.
// - A key's repeats act only on the showing of the window where its press began, and there
//   never press a button: Return and the access keys act once however long they are held.
// - A burst of clicks (each within a short time and a shaky hand's distance of the one
//   before) acts only on the showing of the window where it began.
// - Any other click on a window acts once a person could have seen the window.
// - Keys that come to a window after it hid were typed before the program took the key that
//   hid it: what they type goes to the text box where the next screen's keyboard starts,
//   in their order, once that screen is up; none of them answers anything.
// A click that is dropped rings the bell, so that it is not lost unnoticed.
// Input is watched on the windows themselves, which see each press once, and times are the
// window system's own times of the events.
class HurriedHands : public QObject {
  public:
    // Milliseconds after a window came up before a click on it can have been meant for it: a
    // person does not see a new screen and click on it in much less than a quarter second.
    static constexpr int kSightTime = 250;
    // The longest gap between two clicks of one burst: the desktop's double-click time, but
    // no longer than this, beyond which a person could have seen what the first click opened.
    static constexpr int kLongestBurstGap = 500;
    // How far apart two clicks of one burst may be, in pixels, if the desktop allows less: a
    // shaky hand moves further than a steady one between the clicks of a double-click.
    static constexpr double kShakyDistance = 16;

    HurriedHands();
    bool eventFilter(QObject* watched, QEvent* event) override;

    int clicksDropped() const { return clicksDropped_; }
    // A window of the program's that only holds the keyboard while the screens change: keys
    // that come to it are taken as keys that come to a window after it hid.
    void setKeeper(QWindow* keeper) { keeper_ = keeper; }

  private:
    struct Held {  // a key as last seen: down, or released at a time
        std::uint64_t code = 0;
        QPointer<QWindow> window;  // where its press began; null once that window hid or showed
        bool released = false;
        quint64 releasedAt = 0;
    };
    struct Showing {
        QPointer<QWindow> window;
        std::optional<quint64> since;  // when it came up, in the window system's time
        bool exposed = false;
    };

    void shown(QWindow* window, bool visible);
    void exposed(QWindow* window);
    bool mouse(QWindow* window, const QMouseEvent& event);
    bool tooSoon(const QWindow* window, quint64 time) const;
    bool judgeKey(QWindow* window, const QKeyEvent& event);
    bool keyPress(QWindow* window, const QKeyEvent& event);
    void keyRelease(const QKeyEvent& event);
    void handOn(const QKeyEvent& event);
    void giveTypedAhead();
    void heard(quint64 time);
    std::optional<quint64> now() const;

    QPointer<QWindow> keeper_;
    struct Typed {  // a key that only types, handed on to the next screen's text box
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    std::vector<Typed> typedAhead_;  // handed on while no screen was up to take them
    std::vector<Held> held_;
    std::vector<Showing> showings_;
    struct {
        std::uint64_t code = 0;
        quint64 time = 0;
        bool valid = false;
        bool drop = false;
    } judged_;  // a key press judged at its shortcut check, before it reaches its window

    QPointer<QWindow> burstWindow_;  // where the burst began; null when it may act nowhere
    quint64 lastPress_ = 0;
    QPointF lastPlace_;
    Qt::MouseButton lastButton_ = Qt::NoButton;
    Qt::MouseButtons dropping_;  // buttons whose press was dropped, until their release

    // The window system's time of the latest input, and this clock's reading then: together
    // they tell the window system's time now.
    quint64 heardAt_ = 0;
    qint64 heardClock_ = 0;
    QElapsedTimer clock_;
    int clicksDropped_ = 0;
};

}  // namespace brelin
