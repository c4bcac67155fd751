#include "windows_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace brelin {

namespace {

// The faces in the fonts folder beside the program are made known to this process only,
// once, before the first font is asked for; nothing is installed on the machine.
void addShippedFaces() {
    static const bool added = [] {
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        const QStringList files =
            folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
        for (const QString& file : files) QFontDatabase::addApplicationFont(folder.filePath(file));
        return true;
    }();
    (void)added;
}

// Each face in the order asked for. Arial and the two faces of the system come with every
// Windows; Bookman Old Style comes with some office suites only. The shipped Liberation Sans
// has Arial's widths, URW Bookman those of the Bookman the screens were drawn in, and
// Microsoft Sans Serif is the outline face made to the widths of MS Sans Serif, which Qt
// itself takes for Arial at the sizes that face has no bitmaps for.
QStringList families(Face face) {
    switch (face) {
        case Face::BookmanOldStyle:
            return {QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman")};
        case Face::MsSansSerif:
            return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans")};
        case Face::System:
            return {QStringLiteral("System"), QStringLiteral("Liberation Sans")};
        case Face::Arial:
            break;
    }
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
}

}  // namespace

QFont windowsFont(const Font& font) {
    addShippedFaces();
    QFont f;
    f.setFamilies(families(font.face));
    f.setStyleHint(font.face == Face::BookmanOldStyle ? QFont::Serif : QFont::SansSerif);
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    return f;
}

}  // namespace brelin
