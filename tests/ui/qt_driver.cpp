#include "qt_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "mdl_main.h"

namespace brelin::test {

UiDriver::UiDriver(QtHost& host, std::vector<UiStep> steps)
    : host_(host), steps_(std::move(steps)) {
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void UiDriver::start() {
    timer_.start();
}

void UiDriver::tick() {
    QWidget* top = QApplication::activeModalWidget();
    if (!top || !top->isVisible() || host_.showings() == lastShowing_) return;
    lastShowing_ = host_.showings();
    if (next_ >= steps_.size()) {
        if (onExtra) onExtra(top);
        return;
    }
    const UiStep& step = steps_[next_++];
    if (top->objectName() != step.window) {
        failure_ = QStringLiteral("step %1: expected %2, got %3")
                       .arg(next_)
                       .arg(step.window, top->objectName());
        timer_.stop();
        host_.endProgram();
        return;
    }
    // Act from a timer of its own: an action that opens a nested modal window must not
    // block this polling timer, which Qt does not re-enter.
    QPointer<QWidget> window(top);
    auto act = step.act;
    QTimer::singleShot(0, this, [window, act] {
        if (window) act(window);
    });
}

QString UiProgram::showWith(ScreenId id, std::vector<UiStep> steps) {
    UiDriver driver(host, std::move(steps));
    driver.start();
    host.showModal(context.screen(id));
    if (!driver.failure().isEmpty()) return driver.failure();
    if (!driver.finished()) return QStringLiteral("steps left");
    return {};
}

QString UiProgram::runWith(std::vector<UiStep> steps) {
    UiDriver driver(host, std::move(steps));
    driver.start();
    mdlMain(context);
    if (!driver.failure().isEmpty()) return driver.failure();
    if (!driver.finished()) return QStringLiteral("steps left");
    return {};
}

bool ticked(QWidget* window, const char* name) {
    auto* box = named<QAbstractButton>(window, name);
    return box && box->isChecked();
}

bool visible(QWidget* window, const char* name) {
    auto* w = named(window, name);
    return w && w->isVisible();
}

QString labelText(QWidget* window, const char* name) {
    auto* l = named<QLabel>(window, name);
    return l ? l->text() : QStringLiteral("<none>");
}

QString boxText(QWidget* window, const char* name) {
    auto* e = named<QLineEdit>(window, name);
    return e ? e->text() : QStringLiteral("<none>");
}

QString boxCaption(QWidget* window, const char* name) {
    QLabel* caption = captionOf(named<QAbstractButton>(window, name));
    return caption ? caption->text() : QStringLiteral("<none>");
}

QString windowsLeftOpen() {
    QStringList open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            open << (w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName());
    return open.join(u' ');
}

void whenReady(QtHost& host, std::function<bool()> ready, std::function<void()> act, int tries) {
    QTimer::singleShot(1, qApp, [&host, ready, act, tries] {
        if (ready()) {
            act();
        } else if (tries > 0) {
            whenReady(host, ready, act, tries - 1);
        } else {
            ADD_FAILURE() << "the screen never came back";
            host.endProgram();
        }
    });
}

void whenDepth(QtHost& host, std::size_t depth, std::function<void()> act) {
    whenReady(
        host, [&host, depth] { return host.stack().size() == depth; }, std::move(act));
}

QLabel* captionOf(const QAbstractButton* box) {
    if (!box) return nullptr;
    for (QLabel* l : box->window()->findChildren<QLabel*>())
        if (l->buddy() == box) return l;
    return nullptr;
}

void click(QWidget* window, const char* buttonName) {
    if (auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(buttonName))) b->click();
}

void choose(QWidget* window, const char* optionName) {
    click(window, optionName);
}

void type(QWidget* window, const char* boxName, const QString& text) {
    if (auto* e = window->findChild<QLineEdit*>(QString::fromLatin1(boxName))) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
}

void acceptMessage(QWidget* window) {
    if (auto* box = qobject_cast<QMessageBox*>(window)) box->button(QMessageBox::Ok)->click();
}

std::function<void(QWidget*)> clicks(const char* buttonName) {
    return [buttonName](QWidget* w) { click(w, buttonName); };
}

}  // namespace brelin::test
