#include "screen_style.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#ifdef Q_OS_WIN
#include "windows_fonts.h"
#endif

namespace brelin {

QColor toQColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

QColor disabledText() {
    return QColor(128, 128, 128);
}

QColor disabledGround() {
    return QColor(224, 224, 224);
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString spoken(const Control& control) {
    if (!control.accessibleName.empty()) return toQString(control.accessibleName);
    // "&&" stands for one ampersand; a lone '&' only marks the access key.
    const QString caption = toQString(control.caption);
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text.simplified();
}

QPalette screenPalette(Rgb ground) {
    // The light palette Qt's own Fusion style draws with, written out: every role is set,
    // so nothing of the desktop's palette comes through.
    const QColor button(239, 239, 239);
    const QColor light = button.lighter(150);
    const QColor mid = button.darker(130);
    const QColor dark = button.darker(150);
    const QColor text(0, 0, 0);
    QPalette pal(text, button, light, dark, mid, text, QColor(255, 255, 255), QColor(255, 255, 255),
                 toQColor(ground));
    pal.setColor(QPalette::Midlight, button.lighter(110));
    pal.setColor(QPalette::Shadow, QColor(118, 118, 118));
    pal.setColor(QPalette::Highlight, QColor(48, 140, 198));
    pal.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    pal.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    pal.setColor(QPalette::ToolTipText, text);
    pal.setColor(QPalette::Link, QColor(0, 0, 255));
    pal.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    pal.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Light}) {
        pal.setColor(QPalette::Disabled, role, role == QPalette::Light ? light : disabledText());
    }
    pal.setColor(QPalette::Disabled, QPalette::Base, disabledGround());
    pal.setColor(QPalette::Disabled, QPalette::Button, button);
    pal.setColor(QPalette::Disabled, QPalette::Window, toQColor(ground));
    pal.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return pal;
}

void useScreenStyle() {
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStringLiteral("Fusion"));
}

void paint(QWidget* widget, std::optional<Rgb> background, Rgb foreground) {
    QPalette pal = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, toQColor(foreground));
        pal.setColor(group, QPalette::Text, toQColor(foreground));
    }
    // What cannot be used reads grey, whatever its colour when it can.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, disabledText());
    pal.setColor(QPalette::Disabled, QPalette::Text, disabledText());
    if (background) {
        pal.setColor(QPalette::Window, toQColor(*background));
        pal.setColor(QPalette::Base, toQColor(*background));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(pal);
}

QFont toQFont(const Font& font) {
#ifdef Q_OS_WIN
    return windowsFont(font);
#else
    // Asked for by the installed family's own name: a family Qt finds at once costs no
    // fallback search. Arial and the system faces map to the metric-compatible Liberation
    // Sans; Bookman Old Style to URW Bookman, else the nearest serif. URW Bookman comes as
    // OpenType and twice as Type 1, and the Type 1 files take far longer to open; the
    // OpenType file is the one fontconfig gives no foundry ("UKWN"), so ask for it first.
    QFont f;
    if (font.face == Face::BookmanOldStyle) {
        f.setFamilies({QStringLiteral("URW Bookman [UKWN]"), QStringLiteral("URW Bookman")});
        f.setStyleHint(QFont::Serif);
    } else {
        f.setFamily(QStringLiteral("Liberation Sans"));
        f.setStyleHint(QFont::SansSerif);
    }
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    return f;
#endif
}

}  // namespace brelin
