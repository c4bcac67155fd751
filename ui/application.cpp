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
    // Drawn from the SVG at the sizes window systems ask for: reading small PNGs costs far
    // less at start-up than loading the SVG renderer.
    QIcon icon;
    for (int size : {16, 32, 64, 128})
        icon.addFile(QStringLiteral(":/brelin/brelin-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

}  // namespace brelin
