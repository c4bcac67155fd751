#include "windows_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace brelin {

namespace {

// The faces in the fonts folder beside the program, the files the packages ship, are made
// known to this process only, once, before the first font is asked for; nothing is
// installed on the machine.
void addShippedFaces() {
    static const bool added = [] {
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        for (const QString& file : windowsShippedFaces())
            QFontDatabase::addApplicationFont(folder.filePath(file));
        return true;
    }();
    (void)added;
}

}  // namespace

QStringList windowsShippedFaces() {
    return QStringLiteral(BRELIN_WINDOWS_FONT_FILES).split(u'|');
}

// Each face in the order asked for. Arial and the two faces of the system come with every
// Windows; Bookman Old Style comes with some office suites only. The shipped Liberation Sans
// has Arial's widths, URW Bookman those of the Bookman the screens were drawn in, and
// Microsoft Sans Serif is the outline face made to the widths of MS Sans Serif, which Qt
// itself takes for Arial at the sizes that face has no bitmaps for.
WindowsFaces windowsFaces(const Font& font) {
    switch (font.face) {
        case Face::BookmanOldStyle:
            // URW Bookman ships as one family of two faces, Light and Demi, on either side
            // of the regular weight: asked at the regular weight, a font matcher may take
            // Demi, a bold face, for a regular text. Asked at the shipped faces' own
            // weights, any matcher takes Light for the regular texts and Demi for the bold
            // ones, and of Bookman Old Style's regular and bold faces still the nearest.
            return {{QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman")},
                    font.bold ? QFont::DemiBold : QFont::Light,
                    QFont::Serif};
        case Face::MsSansSerif:
            return {{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                     QStringLiteral("Liberation Sans")},
                    font.bold ? QFont::Bold : QFont::Normal,
                    QFont::SansSerif};
        case Face::System:
            return {{QStringLiteral("System"), QStringLiteral("Liberation Sans")},
                    font.bold ? QFont::Bold : QFont::Normal,
                    QFont::SansSerif};
        case Face::Arial:
            break;
    }
    return {{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
            font.bold ? QFont::Bold : QFont::Normal,
            QFont::SansSerif};
}

// Segoe UI since Windows Vista, Tahoma before it.
QStringList windowsMessageFamilies(const QString& systemFace) {
    QStringList families;
    for (const QString& family : {systemFace, QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"),
                                  QStringLiteral("Liberation Sans")})
        if (!family.isEmpty() && !families.contains(family)) families.append(family);
    return families;
}

QFont windowsFont(const Font& font) {
    addShippedFaces();
    const WindowsFaces faces = windowsFaces(font);
    QFont f;
    f.setFamilies(faces.families);
    f.setStyleHint(faces.hint);
    f.setPointSizeF(font.points);
    f.setWeight(faces.weight);
    return f;
}

QFont windowsMessageFont(const QFont& system) {
    addShippedFaces();
    QFont f = system;
    f.setFamilies(windowsMessageFamilies(system.family()));
    f.setStyleHint(QFont::SansSerif);
    return f;
}

}  // namespace brelin
