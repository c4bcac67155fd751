#pragma once

// What the probes report: a monotonic timestamp the parent compares with its own, and
// the process's peak resident memory.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>

namespace brelin::bench {

inline long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Kilobytes from /proc/self/status ("VmHWM" peak, "VmRSS" now).
inline long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

// Calls back once, on the first paint of a top-level window with the given name.
class FirstPaint : public QObject {
  public:
    FirstPaint(QString windowName, std::function<void()> then)
        : name_(std::move(windowName)), then_(std::move(then)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == name_) {
            done_ = true;
            then_();
        }
        return false;
    }
    void rearm(QString windowName) {
        name_ = std::move(windowName);
        done_ = false;
    }

  private:
    QString name_;
    std::function<void()> then_;
    bool done_ = false;
};

// What a start-up probe prints at its first paint, for bench/run.py.
inline void reportFirstPaint() {
    std::printf("paint %lld peak %ld\n", monotonicNs(), statusKb("VmHWM"));
    std::fflush(stdout);
}

// A floor's whole run: shows the dialog, reports its first paint and ends there.
inline void showToFirstPaint(QApplication& application, QDialog& dialog) {
    dialog.setObjectName(QStringLiteral("bare"));
    FirstPaint watcher(QStringLiteral("bare"), [&] {
        reportFirstPaint();
        QTimer::singleShot(0, [&] { dialog.done(0); });
    });
    application.installEventFilter(&watcher);
    dialog.exec();
}

}  // namespace brelin::bench
