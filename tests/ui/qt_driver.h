#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <type_traits>
#include <vector>

#include "checklist_state.h"
#include "context.h"
#include "qt_host.h"
#include "screen_groups.h"

namespace brelin::test {

// Acts on the real dialogs as a user would: each step waits for the named modal window
// to come up (a screen's objectName, or "messageBox"), then acts on it. A window that
// does not come up within the deadline, or a screen that stays up that long once every
// step has run, ends the program with a failure that names what was awaited.
struct UiStep {
    QString window;
    std::function<void(QWidget*)> act;
};

class UiDriver : public QObject {
  public:
    UiDriver(QtHost& host, std::vector<UiStep> steps);
    void start();
    bool finished() const { return next_ >= steps_.size(); }
    const QString& failure() const { return failure_; }
    // Called when a window comes up with no step left for it.
    std::function<void(QWidget*)> onExtra;
    // How long a step may wait for its window, and the last step for the program to end.
    int deadlineMs = 20000;

  private:
    void tick();
    void fail(const QString& why);
    QtHost& host_;
    std::vector<UiStep> steps_;
    std::size_t next_ = 0;
    int lastShowing_ = -1;
    QTimer timer_;
    QElapsedTimer waiting_;
    QString failure_;
};

// A whole program on real dialogs, with the clock fixed at a known year.
struct UiProgram {
    explicit UiProgram(ScreenFactory factory = makeScreen, int year = 2026)
        : context(state, host, factory) {
        context.clock = [year] { return year; };
    }
    // Shows one screen modally and drives it; returns the driver's failure, or "steps
    // left" when the screen closed before every step ran.
    QString showWith(ScreenId id, std::vector<UiStep> steps);
    // Runs the main loop from a step with the driver; same result.
    QString runWith(std::vector<UiStep> steps);

    ChecklistState state;
    QtHost host;
    Context context;
    int deadlineMs = 20000;  // the driver's, for each step
};

// A widget a test looked for and did not find fails the test, and the look-up returns a
// stand-in of the type asked for, hidden and named after what was missing, so that the
// test goes on to its end instead of crashing on a null pointer.
QWidget* standInParent();
QString windowName(const QWidget* window);
template <typename T>
T* standIn(const QString& what) {
    T* w = nullptr;
    if constexpr (std::is_abstract_v<T>) {
        static_assert(std::is_base_of_v<T, QCheckBox>, "no stand-in for this widget type");
        w = new QCheckBox(standInParent());
    } else {
        w = new T(standInParent());
    }
    w->setObjectName(QStringLiteral("missing ") + what);
    w->hide();
    return w;
}

// Looking widgets up by their control's name, in a screen's window; one of another type
// counts as missing.
template <typename T = QWidget>
T* named(QWidget* window, const char* name) {
    const QString wanted = QString::fromLatin1(name);
    if (!window) {
        ADD_FAILURE() << "looked for " << name << " in no window";
        return standIn<T>(wanted);
    }
    if (T* w = window->findChild<T*>(wanted)) return w;
    QWidget* other = window->findChild<QWidget*>(wanted);
    ADD_FAILURE() << "no " << T::staticMetaObject.className() << " named " << name << " in "
                  << windowName(window).toStdString()
                  << (other ? std::string(" (a ") + other->metaObject()->className() + ")" : "");
    return standIn<T>(wanted);
}
bool ticked(QWidget* window, const char* name);   // a tick box or option, checked
bool visible(QWidget* window, const char* name);  // shown (a missing one fails)
// The texts a user reads.
QString labelText(QWidget* window, const char* name);
QString boxText(QWidget* window, const char* name);     // a text box's text
QString boxCaption(QWidget* window, const char* name);  // the caption beside a tick box

// The caption drawn beside a box: the label in its window whose buddy the box is. A box
// with none fails the test.
QLabel* captionOf(const QAbstractButton* box);
// The same for a box that may have no caption, or for what may be no box: null then.
QLabel* captionIfAny(const QAbstractButton* box);
// A control that cannot be used now, as assistive technology is told (a tick box that will
// not tick is still a stop of the keyboard).
bool unavailable(QWidget* control);

// The names of the top-level windows still on the screen, empty when there are none.
QString windowsLeftOpen();

// Fails a test that leaves a window on the screen, and hides it so that the next test
// starts clean; to be appended to the test listeners after the result printer, so that
// it is told of a test's end first and the failure is counted against that test.
class NoWindowLeftOpen : public ::testing::EmptyTestEventListener {
  public:
    void OnTestEnd(const ::testing::TestInfo&) override;
};

// Runs act once ready holds, polling from timers of their own, so that a nested modal
// showing that act opens blocks nothing. For a screen that comes back to the front after
// a help screen over it has closed, which the driver does not act on. Fails the test and
// ends the program when it never holds.
void whenReady(QtHost& host, std::function<bool()> ready, std::function<void()> act,
               int tries = 5000);
// The same, once the host is down to `depth` screens.
void whenDepth(QtHost& host, std::size_t depth, std::function<void()> act);

// Actions for steps. Each fails the test, doing nothing, where a user could not act: on
// a widget that is missing, hidden or disabled, or on a window that is no message box.
void click(QWidget* window, const char* buttonName);
void choose(QWidget* window, const char* optionName);  // a click on an option or box
void type(QWidget* window, const char* boxName, const QString& text);
void acceptMessage(QWidget* window);
std::function<void(QWidget*)> clicks(const char* buttonName);

}  // namespace brelin::test
