#pragma once

#include "screen.h"
#include "told_screen.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace brelin {

// One maker a control type: the Qt widget that draws a control of a screen record, with
// the record's font, colours and fixed properties. Where it stands, and what it shows as
// the record changes, is for the dialog builder and the view.

// A label of the class that tells it as the told screen says: a text of the screen, a box's
// caption or the caption of a verdict's reference.
QLabel* makeLabel(const Control& c, ToldKind told = ToldKind::Text);
QAbstractButton* makeBox(const Control& c);  // a tick box or an option button
// The caption beside a box: its buddy, which hands its clicks to the box through
// `clicks`, and which a screen reader hears as the box's name.
QLabel* makeCaption(const Control& c, QAbstractButton* box, QObject* clicks);
QLineEdit* makeTextBox(const Control& c);
QPushButton* makeButton(const Control& c);
QWidget* makeContainer(const Control& c);  // a panel or a titled frame
QWidget* makeLine();                       // a row of controls side by side

}  // namespace brelin
