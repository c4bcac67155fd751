#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>
#include <string>

#include "screen.h"

class QWidget;

namespace brelin {

// How the screen records' colours, fonts and captions look and sound in Qt.

QColor toQColor(Rgb colour);
QString toQString(const std::string& text);

// The grey of a disabled control's text, and the ground of a disabled box.
QColor disabledText();
QColor disabledGround();

// The caption as a screen reader should say it: without the access-key mark.
QString spoken(const Control& control);

// Gives a widget the record's colours: its text in the foreground colour (grey while it
// is disabled) and, where the record gives one, its ground filled with the background
// colour.
void paint(QWidget* widget, std::optional<Rgb> background, Rgb foreground);

// The toolkit's font for a screen font: Arial maps to its metric-compatible face, Bookman
// Old Style to the nearest serif.
QFont toQFont(const Font& font);

}  // namespace brelin
