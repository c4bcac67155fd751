#include "application.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "host_texts.h"
#include "screen_style.h"

#ifdef Q_OS_WIN
#include "windows_fonts.h"
#include "windows_icon.h"
#endif
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#endif

// The resources live in this static library; they must be registered by hand.
static void registerResources() {
    Q_INIT_RESOURCE(brelin);
}

namespace brelin {

// The icon at the sizes title bars and task bars ask for. The small sizes have drawings of
// their own, on the pixel grid, with less in them: the large drawing scaled down to 16
// pixels is a smudge.
QIcon programIcon() {
#ifdef Q_OS_WIN
    return windowsProgramIcon();
#endif
    QIcon icon;
    const std::pair<int, const char*> drawings[] = {
        {16, ":/brelin/brelin-16.svg"}, {24, ":/brelin/brelin-24.svg"},
        {32, ":/brelin/brelin.svg"},    {48, ":/brelin/brelin.svg"},
        {64, ":/brelin/brelin.svg"},    {128, ":/brelin/brelin.svg"},
        {256, ":/brelin/brelin.svg"},
    };
    for (const auto& [size, file] : drawings) {
        QImageReader reader(QString::fromLatin1(file));
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

namespace {

// Drawing the SVG icon loads the SVG plugin and, under X, draws it at four sizes when the
// first window is made: work the first screen need not wait for. The icon is set once the
// first window has painted.
class IconAfterFirstPaint : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(programIcon());
                deleteLater();
            });
        }
        return false;
    }
};

// A window manager may minimise a screen although the screen asks for no minimise button
// (openbox offers one whatever a window asks). The checklist has one screen up at a time,
// or one over another that waits for it: a minimised one looks like a program that has
// vanished, or hung. When the user comes back to the program, by any of its windows, every
// screen that is up is shown again and the one in front takes the keyboard.
class ScreensComeBack : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool back = (event->type() == QEvent::ApplicationStateChange &&
                           QGuiApplication::applicationState() == Qt::ApplicationActive) ||
                          (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
                           static_cast<QWidget*>(watched)->isWindow());
        if (back) QTimer::singleShot(0, this, &ScreensComeBack::bringBack);
        return false;
    }

  private:
    static void bringBack() {
        bool restored = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->isMinimized()) {
                w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
                restored = true;
            }
        }
        if (!restored) return;
        if (QWidget* front = QApplication::activeModalWidget()) {
            front->raise();
            front->activateWindow();
        }
    }
};

// A style sheet that the desktop sets on every program (qt6ct's "stylesheets=") restyles
// the screens, whose looks are their own whatever the desktop's theme: under one, Fusion's
// unticked boxes and unchosen options lose their outlines on the screens' fixed grounds.
// An application style sheet is taken off as soon as it is seen. Not at once: Qt is then
// handing the new style to each widget.
class NoDesktopStyleSheet : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool restyled =
            event->type() == QEvent::StyleChange || event->type() == QEvent::Polish;
        if (restyled && !pending_ && watched->isWidgetType() && !qApp->styleSheet().isEmpty()) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                qApp->setStyleSheet(QString());
            });
        }
        return false;
    }

  private:
    bool pending_ = false;
};

#ifdef Q_OS_UNIX
constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
int endPipe[2] = {-1, -1};  // a signal's handler writes to it; the event loop reads it

extern "C" void endRequested(int);

bool caught(int signal) {
    struct sigaction now {};
    return sigaction(signal, nullptr, &now) == 0 && now.sa_handler == endRequested;
}

extern "C" void endRequested(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = write(endPipe[1], &byte, 1);
    errno = saved;
}
#endif

}  // namespace

void endOnRequest(std::function<void()> end) {
#ifdef Q_OS_UNIX
    if (endPipe[0] >= 0 || pipe2(endPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(endPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, end] {
        char bytes[16];
        while (read(endPipe[0], bytes, sizeof bytes) > 0) {
        }
        notifier->setEnabled(false);
        for (int signal : kEndSignals)
            if (caught(signal)) std::signal(signal, SIG_DFL);
        end();
        // A message or a menu up over a screen closes too, so that the flow can unwind.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->hide();
    });
    struct sigaction action {};
    action.sa_handler = endRequested;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kEndSignals) {
        // One that the program was started to ignore (nohup, a shell's background job)
        // stays ignored.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
#else
    static_cast<void>(end);
#endif
}

void setUpApplication(QApplication& application) {
    registerResources();
    QApplication::setApplicationName(toQString(kProgramName));
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("brelin"));
    useScreenStyle();
#ifdef Q_OS_WIN
    QApplication::setFont(windowsMessageFont(QApplication::font("QMessageBox")), "QMessageBox");
#endif
    application.installEventFilter(new IconAfterFirstPaint(&application));
    application.installEventFilter(new ScreensComeBack(&application));
    application.installEventFilter(new NoDesktopStyleSheet(&application));
}

}  // namespace brelin
