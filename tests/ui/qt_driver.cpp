#include "qt_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "mdl_main.h"

namespace brelin::test {

UiDriver::UiDriver(QtHost& host, std::vector<UiStep> steps) : host_(host), steps_(std::move(steps)) {
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void UiDriver::start() { timer_.start(); }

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

QLabel* captionOf(const QAbstractButton* box) {
    if (!box) return nullptr;
    for (QLabel* l : box->window()->findChildren<QLabel*>())
        if (l->buddy() == box) return l;
    return nullptr;
}

void click(QWidget* window, const char* buttonName) {
    if (auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(buttonName))) b->click();
}

void choose(QWidget* window, const char* optionName) { click(window, optionName); }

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
