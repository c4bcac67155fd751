#include "application.h"

#include <QApplication>
#include <QIcon>

// The resources live in this static library; they must be registered by hand.
static void registerResources() { Q_INIT_RESOURCE(brelin); }

namespace brelin {

void setUpApplication(QApplication& application) {
    registerResources();
    (void)application;
    QApplication::setApplicationName(QStringLiteral("Brelin"));
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("brelin"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/brelin/brelin.svg")));
}

}  // namespace brelin
