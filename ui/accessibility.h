#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "dialog_builder.h"
#include "screen.h"

namespace brelin {

// What a screen reader is told of the host's widgets. Qt's accessibility bridge describes
// each widget as Qt sees it; for these few the host gives the description itself, so that
// each text of a screen is heard once and heard whole. They draw and behave as the Qt
// widgets they are.

// The caption drawn beside a tick box or option button, the box's buddy. The box carries
// the caption as its own name, so the caption is not told as a text of its own: told as
// well, a screen reader reads every caption twice, in a window's summary and in flat
// review, and takes an option's caption for the name of its group.
class BoxCaption : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
};

// A panel, band or row: a ground under other controls. Qt tells a QFrame as a frame,
// which screen readers take for a window of its own (flat review from a button on the
// band then reads the band alone), and names a plain widget in a group box after the
// group's title. Told as a plain container with no name.
class Backdrop : public QFrame {
    Q_OBJECT
  public:
    using QFrame::QFrame;
};

// The caption beside a text box in a row, as a verdict's "See Article". Its name tells
// the box's text after the caption, so that a screen reader's summary of the window says
// the reference; its text is the caption alone, so that flat review, which reads texts,
// reads the line once.
class ReferenceCaption : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
    // Where the character at offset is drawn, in the label's own coordinates.
    QRect characterRect(int offset) const;
};

// A single-line text box. Qt 6.4 tells a QLineEdit's text as empty attribute runs, from
// which Orca ends each line one character early ("29, 30, 3"); and its word and sentence
// at the very end of the text are never found: the search never returns and the program
// hangs. Told here as Qt tells it otherwise, with one run over the whole text and nothing
// at its end.
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;
    // Where the character at offset is drawn, in the box's own coordinates.
    QRect characterRect(int offset) const;
};

// Puts the descriptions above in place for every widget made after it; once is enough.
void describeHostWidgets();

// Whether a label of the record stands for a box's caption: right after a box with no
// caption of its own, in the same row, the box named by its words. It is made a
// BoxCaption, so that its words are told once, as the box's name.
bool isBoxCaption(const Screen& screen, std::size_t label);

// Whether a label of the record is a caption beside a text box in a row: it is then made
// a ReferenceCaption, named by toldText.
bool isReferenceCaption(const Screen& screen, std::size_t label);

// Names what the record leaves unnamed, once a screen's dialog is built: a text box with
// no name of its own is named after the label before it (the question it answers), which
// becomes its buddy.
void nameForScreenReaders(const Screen& screen, const DialogParts& parts);

// What a label tells: its text, and beside a text box in a row, the box's text after it,
// so that a verdict's summary says its reference.
QString toldText(const Screen& screen, std::size_t label);

}  // namespace brelin
