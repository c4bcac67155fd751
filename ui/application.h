#pragma once

class QApplication;
class QIcon;

namespace brelin {

// What the program sets on its application object before the first screen: its name, its
// icon for every window, and that closing windows never ends it (only Exit does).
void setUpApplication(QApplication& application);

// The program's icon, drawn anew for its small sizes.
QIcon programIcon();

}  // namespace brelin
