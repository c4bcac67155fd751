#include "application.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "screen_style.h"

#ifdef Q_OS_WIN
#include "windows_fonts.h"
#include "windows_icon.h"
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

}  // namespace

void setUpApplication(QApplication& application) {
    registerResources();
    QApplication::setApplicationName(QStringLiteral("Brelin"));
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("brelin"));
    useScreenStyle();
#ifdef Q_OS_WIN
    QApplication::setFont(windowsMessageFont(QApplication::font("QMessageBox")), "QMessageBox");
#endif
    application.installEventFilter(new IconAfterFirstPaint(&application));
    application.installEventFilter(new ScreensComeBack(&application));
}

}  // namespace brelin
