#pragma once

#include <functional>

class QApplication;
class QIcon;

namespace brelin {

// What the program sets on its application object before the first screen: its name, its
// icon for every window, that closing windows never ends it (only Exit does), and that no
// desktop's style sheet restyles its screens.
void setUpApplication(QApplication& application);

// Ends the program as Exit does when the desktop asks it to end (SIGTERM as a session logs
// out, SIGHUP as its terminal goes, SIGINT from Ctrl+C in it): `end` ends the flow, every
// window up closes, and the orderly end follows, handing the clipboard over. A second
// request ends it at once.
void endOnRequest(std::function<void()> end);

// The program's icon, drawn anew for its small sizes.
QIcon programIcon();

}  // namespace brelin
