#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "screen.h"

namespace brelin {

// How the Windows build asks for a screen font: the screen's own face where the machine
// has it, else a face that ships with Windows or in the program's fonts folder with the
// same widths, so that no text grows past its room; and the weight to ask at, which takes
// the right one of each family's faces.
struct WindowsFaces {
    QStringList families;  // in the order asked for
    QFont::Weight weight;
    QFont::StyleHint hint;
};

// Plain data, the same on every system, so that it can be checked anywhere.
WindowsFaces windowsFaces(const Font& font);

// The families of the message box's text: the system's own message face, then the faces
// Windows has used for it, then the shipped sans face, so that a machine without them
// draws it in a sans face too rather than in Windows' default serif.
QStringList windowsMessageFamilies(const QString& systemFace);

// The files of the fonts folder, in the order they are made known to the program.
QStringList windowsShippedFaces();

// The toolkit's fonts from the above, with the shipped faces made known to the program.
QFont windowsFont(const Font& font);
QFont windowsMessageFont(const QFont& system);

}  // namespace brelin
