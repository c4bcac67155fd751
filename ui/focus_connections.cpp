#include "focus_connections.h"

#include <QApplication>
#include <QMetaMethod>
#include <QWidget>
#include <QWindow>

namespace brelin {

void settleFocusConnections(QWidget* dialog) {
    struct Methods {
        QMetaMethod signal, slot;
        bool found = false;
    };
    static const Methods methods = [] {
        Methods m;
        const int slot = qApp ? qApp->metaObject()->indexOfSlot("_q_updateFocusObject(QObject*)") : -1;
        const int signal = QWindow::staticMetaObject.indexOfSignal("focusObjectChanged(QObject*)");
        if (slot >= 0 && signal >= 0) {
            m.slot = qApp->metaObject()->method(slot);
            m.signal = QWindow::staticMetaObject.method(signal);
            m.found = true;
        }
        return m;
    }();
    QWindow* window = dialog->windowHandle();
    if (!methods.found || !window) return;
    QObject::disconnect(window, methods.signal, qApp, methods.slot);
    if (QGuiApplication::focusWindow() == window) QObject::connect(window, methods.signal, qApp, methods.slot);
}

}  // namespace brelin
