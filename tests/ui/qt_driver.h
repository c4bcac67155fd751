#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "checklist_state.h"
#include "context.h"
#include "qt_host.h"
#include "screen_groups.h"

namespace brelin::test {

// Acts on the real dialogs as a user would: each step waits for the named modal window
// to come up (a screen's objectName, or "messageBox"), then acts on it.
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

  private:
    void tick();
    QtHost& host_;
    std::vector<UiStep> steps_;
    std::size_t next_ = 0;
    int lastShowing_ = -1;
    QTimer timer_;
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
};

// Looking widgets up by their control's name, in a screen's window.
template <typename T = QWidget>
T* named(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}
bool ticked(QWidget* window, const char* name);   // a tick box or option, checked
bool visible(QWidget* window, const char* name);  // there and shown
// The texts a user reads, or "<none>" when there is no such widget.
QString labelText(QWidget* window, const char* name);
QString boxText(QWidget* window, const char* name);     // a text box's text
QString boxCaption(QWidget* window, const char* name);  // the caption beside a tick box

// The caption drawn beside a box: the label in its window whose buddy the box is, or null.
QLabel* captionOf(const QAbstractButton* box);

// The names of the top-level windows still on the screen, empty when there are none.
QString windowsLeftOpen();

// Runs act once ready holds, polling from timers of their own, so that a nested modal
// showing that act opens blocks nothing. For a screen that comes back to the front after
// a help screen over it has closed, which the driver does not act on. Fails the test and
// ends the program when it never holds.
void whenReady(QtHost& host, std::function<bool()> ready, std::function<void()> act,
               int tries = 5000);
// The same, once the host is down to `depth` screens.
void whenDepth(QtHost& host, std::size_t depth, std::function<void()> act);

// Actions for steps.
void click(QWidget* window, const char* buttonName);
void choose(QWidget* window, const char* optionName);  // a click on an option or box
void type(QWidget* window, const char* boxName, const QString& text);
void acceptMessage(QWidget* window);
std::function<void(QWidget*)> clicks(const char* buttonName);

}  // namespace brelin::test
