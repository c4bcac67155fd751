#include "qt_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "mdl_main.h"

namespace brelin::test {

namespace {

// Ends whatever is up after a failure: the host's screens, and a message box over them,
// whose own loop the host does not end.
void abandon(QtHost& host) {
    host.endProgram();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMessageBox*>(w)) w->hide();
}

QString showing() {
    QWidget* top = QApplication::activeModalWidget();
    return top && top->isVisible() ? windowName(top) : QStringLiteral("no window");
}

}  // namespace

UiDriver::UiDriver(QtHost& host, std::vector<UiStep> steps)
    : host_(host), steps_(std::move(steps)) {
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void UiDriver::start() {
    waiting_.start();
    timer_.start();
}

// The timer stops before the windows go, so no later tick can take up another step or overwrite
// the first reason.
void UiDriver::fail(const QString& why) {
    failure_ = why;
    timer_.stop();
    abandon(host_);
}

void UiDriver::tick() {
    QWidget* top = QApplication::activeModalWidget();
    // The host's count of showings tells a new showing from one already handled, which the name
    // could not: the year screen may come up, give way to a message, and come up again.
    if (!top || !top->isVisible() || host_.showings() == lastShowing_) {
        if (!waiting_.hasExpired(deadlineMs)) return;
        const QString seconds = QString::number(deadlineMs / 1000.0);
        if (next_ < steps_.size())
            fail(QStringLiteral("step %1: waited %2 s for %3; showing %4")
                     .arg(next_ + 1)
                     .arg(seconds, steps_[next_].window, showing()));
        else
            fail(QStringLiteral("every step ran, and %1 was still showing %2 s after the last")
                     .arg(showing(), seconds));
        return;
    }
    // Recorded before acting, so that later ticks pass over this showing while its action is
    // queued or running; the restart gives the next step a full deadline of its own.
    lastShowing_ = host_.showings();
    waiting_.restart();
    if (next_ >= steps_.size()) {
        if (onExtra) onExtra(top);
        return;
    }
    // The index moves on here, so the message below prints next_ as it is, while the timeout
    // above, still before the step, prints next_ + 1.
    const UiStep& step = steps_[next_++];
    if (top->objectName() != step.window) {
        fail(QStringLiteral("step %1: expected %2, got %3")
                 .arg(next_)
                 .arg(step.window, windowName(top)));
        return;
    }
    // Act from a timer of its own: an action that opens a nested modal window must not
    // block this polling timer, which Qt does not re-enter.
    QPointer<QWidget> window(top);
    // The window may be destroyed before the timer fires, in which case the guarded pointer is
    // null and the action is dropped; the action is copied so the lambda does not lean on the step
    // list.
    auto act = step.act;
    QTimer::singleShot(0, this, [window, act] {
        if (window) act(window);
    });
}

QString UiProgram::showWith(ScreenId id, std::vector<UiStep> steps) {
    UiDriver driver(host, std::move(steps));
    driver.deadlineMs = deadlineMs;
    driver.start();
    // Blocks until the screen closes; the driver's timer goes on firing in the loop that runs
    // meanwhile.
    host.showModal(context.screen(id));
    if (!driver.failure().isEmpty()) return driver.failure();
    if (!driver.finished()) return QStringLiteral("steps left");
    return {};
}

QString UiProgram::runWith(std::vector<UiStep> steps) {
    UiDriver driver(host, std::move(steps));
    driver.deadlineMs = deadlineMs;
    driver.start();
    mdlMain(context);
    if (!driver.failure().isEmpty()) return driver.failure();
    if (!driver.finished()) return QStringLiteral("steps left");
    return {};
}

// Made on first use and never shown, so it does not count as a window left open. The post routine
// deletes it as the application object goes down, since widgets must not outlive that object.
QWidget* standInParent() {
    static QWidget* parent = nullptr;
    if (!parent) {
        parent = new QWidget;
        parent->setObjectName(QStringLiteral("stand-ins for missing widgets"));
        qAddPostRoutine([] {
            delete parent;
            parent = nullptr;
        });
    }
    return parent;
}

QString windowName(const QWidget* window) {
    if (!window) return QStringLiteral("no window");
    return window->objectName().isEmpty()
               ? QStringLiteral("an unnamed %1").arg(window->metaObject()->className())
               : window->objectName();
}

bool ticked(QWidget* window, const char* name) {
    return named<QAbstractButton>(window, name)->isChecked();
}

bool visible(QWidget* window, const char* name) {
    return named(window, name)->isVisible();
}

QString labelText(QWidget* window, const char* name) {
    return named<QLabel>(window, name)->text();
}

QString boxText(QWidget* window, const char* name) {
    return named<QLineEdit>(window, name)->text();
}

QString boxCaption(QWidget* window, const char* name) {
    return captionOf(named<QAbstractButton>(window, name))->text();
}

// An unnamed window gets a placeholder, because a lone empty name would join to an empty string
// and read as no window at all.
QString windowsLeftOpen() {
    QStringList open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            open << (w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName());
    return open.join(u' ');
}

void NoWindowLeftOpen::OnTestEnd(const ::testing::TestInfo&) {
    // Lets pending events run first, so a window about to close is not counted.
    QApplication::processEvents();
    const QString open = windowsLeftOpen();
    if (open.isEmpty()) return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
    ADD_FAILURE() << "windows left open: " << open.toStdString();
}

// Each failed check queues another with one try fewer, so 5000 tries mean up to 5001 checks at
// least 1 ms apart. The host is held by reference and must outlive the wait.
void whenReady(QtHost& host, std::function<bool()> ready, std::function<void()> act, int tries) {
    QTimer::singleShot(1, qApp, [&host, ready, act, tries] {
        if (ready()) {
            act();
        } else if (tries > 0) {
            whenReady(host, ready, act, tries - 1);
        } else {
            ADD_FAILURE() << "the screen never came back; showing " << showing().toStdString()
                          << ", " << host.stack().size() << " screens up";
            abandon(host);
        }
    });
}

void whenDepth(QtHost& host, std::size_t depth, std::function<void()> act) {
    whenReady(
        host, [&host, depth] { return host.stack().size() == depth; }, std::move(act));
}

bool unavailable(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face && face->state().disabled;
}

QLabel* captionIfAny(const QAbstractButton* box) {
    if (!box) return nullptr;
    for (QLabel* l : box->window()->findChildren<QLabel*>())
        if (l->buddy() == box) return l;
    return nullptr;
}

QLabel* captionOf(const QAbstractButton* box) {
    if (QLabel* l = captionIfAny(box)) return l;
    if (box)
        ADD_FAILURE() << box->objectName().toStdString() << " in "
                      << windowName(box->window()).toStdString() << " has no caption";
    else
        ADD_FAILURE() << "looked for the caption of no box";
    return standIn<QLabel>(
        QStringLiteral("caption of %1").arg(box ? box->objectName() : QStringLiteral("no box")));
}

namespace {

// Whether a user could act on the widget; fails the test when not.
bool usable(const QWidget* w, const char* name) {
    if (w->parentWidget() == standInParent()) return false;  // missing: failed already
    if (w->isVisible() && w->isEnabled()) return true;
    ADD_FAILURE() << name << " in " << windowName(w->window()).toStdString() << " is "
                  << (w->isVisible() ? "disabled" : "hidden");
    return false;
}

}  // namespace

void click(QWidget* window, const char* buttonName) {
    auto* b = named<QAbstractButton>(window, buttonName);
    if (usable(b, buttonName)) b->click();
}

void choose(QWidget* window, const char* optionName) {
    click(window, optionName);
}

void type(QWidget* window, const char* boxName, const QString& text) {
    auto* e = named<QLineEdit>(window, boxName);
    if (!usable(e, boxName)) return;
    // With the old text selected, the first key replaces it; an empty text sends no keys and
    // leaves the box as it was.
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

void acceptMessage(QWidget* window) {
    if (auto* box = qobject_cast<QMessageBox*>(window))
        box->button(QMessageBox::Ok)->click();
    else
        ADD_FAILURE() << "expected a message box, got " << windowName(window).toStdString();
}

// Keeps the pointer, not a copy of the name, so pass a string literal or something that lives as
// long.
std::function<void(QWidget*)> clicks(const char* buttonName) {
    return [buttonName](QWidget* w) { click(w, buttonName); };
}

}  // namespace brelin::test
