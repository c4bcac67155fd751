#include "application.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>

// The resources live in this static library; they must be registered by hand.
static void registerResources() {
    Q_INIT_RESOURCE(brelin);
}

namespace brelin {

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
                QApplication::setWindowIcon(QIcon(QStringLiteral(":/brelin/brelin.svg")));
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

void setUpApplication(QApplication& application) {
    registerResources();
    QApplication::setApplicationName(QStringLiteral("Brelin"));
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("brelin"));
    application.installEventFilter(new IconAfterFirstPaint(&application));
}

}  // namespace brelin
