/*
 * Builds a list of dark looks, each a display name, a Qt style name and a palette, and puts one of
 * them on the running application. The palettes come from three sources: colours fixed in the
 * code, a qt6ct scheme file on disk, and a style's own standard palette. A look whose scheme file
 * or style is absent is left out, so the length of the list depends on the machine, but the first
 * Fusion look is there on every one.
 */
#include "desktop_looks.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

namespace brelin::tools {

namespace {

// A dark palette as dark desktop themes give Qt programs (GTK's Adwaita dark, read by Qt's
// GTK platform theme, has these colours).
QPalette adwaitaDarkColours() {
    QPalette pal;
    const QColor window(53, 53, 53), base(45, 45, 45), text(238, 238, 236);
    const QColor button(58, 58, 58), mid(40, 40, 40);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only the three foreground roles change when disabled: text at 238, 238, 236 drops to
        // 145, 145, 144, while backgrounds, highlight and tooltips stay the same in all groups.
        const bool off = group == QPalette::Disabled;
        pal.setColor(group, QPalette::Window, window);
        pal.setColor(group, QPalette::WindowText, off ? QColor(145, 145, 144) : text);
        pal.setColor(group, QPalette::Base, base);
        pal.setColor(group, QPalette::AlternateBase, window);
        pal.setColor(group, QPalette::Text, off ? QColor(145, 145, 144) : text);
        pal.setColor(group, QPalette::Button, button);
        pal.setColor(group, QPalette::ButtonText, off ? QColor(145, 145, 144) : text);
        pal.setColor(group, QPalette::Light, QColor(70, 70, 70));
        pal.setColor(group, QPalette::Midlight, QColor(62, 62, 62));
        pal.setColor(group, QPalette::Mid, mid);
        pal.setColor(group, QPalette::Dark, QColor(27, 27, 27));
        pal.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
        pal.setColor(group, QPalette::Highlight, QColor(21, 83, 158));
        pal.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        pal.setColor(group, QPalette::BrightText, QColor(255, 255, 255));
        pal.setColor(group, QPalette::ToolTipBase, window);
        pal.setColor(group, QPalette::ToolTipText, text);
    }
    return pal;
}

// A qt6ct colour scheme: the colours of each group in the order of QPalette's roles.
bool readColourScheme(const QString& file, QPalette& pal) {
    if (!QFile::exists(file)) return false;
    QSettings scheme(file, QSettings::IniFormat);
    const std::pair<const char*, QPalette::ColorGroup> groups[] = {
        {"ColorScheme/active_colors", QPalette::Active},
        {"ColorScheme/inactive_colors", QPalette::Inactive},
        {"ColorScheme/disabled_colors", QPalette::Disabled},
    };
    for (const auto& [key, group] : groups) {
        const QStringList colours = scheme.value(QLatin1String(key)).toStringList();
        // A list one colour short still passes, and the last role then keeps the colour pal came
        // with. Colours beyond the last role are ignored.
        if (colours.size() < QPalette::NColorRoles - 1) return false;
        for (int role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role)
            pal.setColor(group, static_cast<QPalette::ColorRole>(role),
                         QColor::fromString(colours[role].trimmed()));
    }
    return true;
}

}  // namespace

std::vector<DesktopLook> darkDesktopLooks() {
    std::vector<DesktopLook> looks;
    const QStringList styles = QStyleFactory::keys();
    looks.push_back({QStringLiteral("Fusion, Adwaita dark colours"), QStringLiteral("Fusion"),
                     adwaitaDarkColours()});
    QPalette darker;
    if (readColourScheme(QStringLiteral("/usr/share/qt6ct/colors/darker.conf"), darker)) {
        looks.push_back({QStringLiteral("Fusion, qt6ct darker"), QStringLiteral("Fusion"), darker});
        if (styles.contains(QStringLiteral("Windows"), Qt::CaseInsensitive))
            looks.push_back(
                {QStringLiteral("Windows, qt6ct darker"), QStringLiteral("Windows"), darker});
    }
    if (styles.contains(QStringLiteral("Adwaita-Dark"), Qt::CaseInsensitive)) {
        QStyle* style = QStyleFactory::create(QStringLiteral("Adwaita-Dark"));
        looks.push_back({QStringLiteral("Adwaita-Dark"), QStringLiteral("Adwaita-Dark"),
                         style->standardPalette()});
        // The factory hands ownership to the caller. The look already holds its own copy of the
        // palette, so the style can go.
        delete style;
        looks.push_back({QStringLiteral("Adwaita, Adwaita dark colours"), QStringLiteral("Adwaita"),
                         adwaitaDarkColours()});
    }
    return looks;
}

void wearLook(const DesktopLook& look) {
    // The style goes first because setting one can bring in its standard palette; set afterwards,
    // the look's palette is the one that stays.
    QApplication::setStyle(look.style);
    QApplication::setPalette(look.palette);
}

}  // namespace brelin::tools
