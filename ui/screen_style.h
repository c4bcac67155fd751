#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "screen.h"

class QWidget;

namespace brelin {

// How the screen records' colours, fonts and captions look and sound in Qt.

QColor toQColor(Rgb colour);
QString toQString(std::string_view text);

// The grey of a disabled control's text, and the ground of a disabled box.
QColor disabledText();
QColor disabledGround();

// The caption as a screen reader should say it: without the access-key mark.
QString spoken(const Control& control);

// The colours a screen's window hands down to everything in it that the record gives no
// colour of its own: a light palette of fixed colours on the screen's ground, whatever the
// desktop's palette. The grounds are fixed, so what stands on them must not take a dark
// desktop's colours (a black box on white, grey on grey).
QPalette screenPalette(Rgb ground);

// Makes the application draw its widgets with Qt's own Fusion style, which draws with the
// palette it is given. Some desktop styles (Adwaita-Dark) draw buttons and boxes in colours
// of their own whatever the palette, dark on the screens' fixed light grounds.
void useScreenStyle();

// Gives a widget the record's colours: its text in the foreground colour (grey while it
// is disabled) and, where the record gives one, its ground filled with the background
// colour.
void paint(QWidget* widget, std::optional<Rgb> background, Rgb foreground);

// The toolkit's font for a screen font: Arial maps to its metric-compatible face, Bookman
// Old Style to the nearest serif.
QFont toQFont(const Font& font);

}  // namespace brelin
