#pragma once

class QWidget;

namespace brelin {

// Qt 6.4 connects a window's focusObjectChanged to the application each time the window
// is activated, and a dialog hidden from its own handler with another shown on top (a
// verdict over its question) is activated late, after it has hidden; the matching
// disconnect never comes, so one connection piles up per showing, and memory and signal
// time grow with every name. Leaves exactly what Qt means to have: one connection for the
// focus window, none for any other.
void settleFocusConnections(QWidget* dialog);

}  // namespace brelin
