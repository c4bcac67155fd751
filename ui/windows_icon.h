#pragma once

#include <QIcon>

namespace brelin {

// The program's icon on Windows: the icon resource of brelin.exe, at the sizes title bars,
// task bars and the task switcher ask for. Windows needs no image plugin to read it.
QIcon windowsProgramIcon();

}  // namespace brelin
