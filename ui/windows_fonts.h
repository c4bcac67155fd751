#pragma once

#include <QFont>

#include "screen.h"

namespace brelin {

// The toolkit's font for a screen font on Windows: the screen's own face where the machine
// has it, else a face that ships with Windows or in the program's fonts folder with the
// same widths, so that no text grows past its room.
QFont windowsFont(const Font& font);

}  // namespace brelin
