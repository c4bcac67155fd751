#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "told_screen.h"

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

// A text of a screen. A sentence that the record splits over several labels is told whole
// by its first label, as its name and its text, and the labels that finish it are told as
// part of it: a screen reader reads a window's labels one by one and leaves out short ones
// as captions of something, so a sentence told in pieces is heard cut. A label whose words
// a control tells as its description (a note under an option, a text after the place
// where the keyboard starts) keeps its text for review, and says which control tells it.
class ScreenText : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
    // The labels that finish its sentence, in order; none when it stands alone.
    void setRest(std::vector<ScreenText*> rest);
    const std::vector<QPointer<ScreenText>>& rest() const { return rest_; }
    // Its words told by another control: part of the sentence of a label before it, or the
    // question that names a text box. Still there, with no text, place or name of its own.
    void setLeftOut(bool leftOut);
    bool leftOut() const { return leftOut_; }
    // Its words as a review of the window reads them, a line where the screen starts one;
    // its name, what is said, may run them on and add a pause.
    void setReviewText(QString text) { review_ = std::move(text); }
    const QString& reviewText() const { return review_; }
    // The control whose description tells these words, or null.
    void setTeller(QWidget* teller);
    QWidget* teller() const { return teller_; }
    // Where the character at offset of the told text is drawn, on the screen.
    QRect globalCharacterRect(int offset) const;

  private:
    std::vector<QPointer<ScreenText>> rest_;
    QPointer<QWidget> teller_;
    QString review_;
    bool leftOut_ = false;
};

// A tick box. One that cannot be ticked now still takes the keyboard's focus, and is
// drawn and told unavailable: Qt leaves a disabled widget out of the keyboard's way, and
// a blind user would never learn that the box is there. It refuses every tick, from the
// pointer, the keyboard or an assistive technology.
class TickBox : public QCheckBox {
    Q_OBJECT
  public:
    using QCheckBox::QCheckBox;
    void setAvailable(bool available);
    bool available() const { return available_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override;

  private:
    bool available_ = true;
};

// A titled frame. Its title is told as a text of the window, where the frame draws it, and
// the frame itself as a group with no name: a screen reader says a named group's name and
// then its role word before each control it enters, which splits the question the frame
// asks ("Was the name panel. Published in acceptable printed matter?").
class FrameBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit FrameBox(QWidget* parent = nullptr);
    QRect characterRect(int offset) const;  // of the title, in the frame's coordinates
    QWidget* titleText() const { return title_; }
    // The control whose description tells the title, or null.
    void setTeller(QWidget* teller) { teller_ = teller; }
    QWidget* teller() const { return teller_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* title_;
    QPointer<QWidget> teller_;
};

// The title of a FrameBox, standing where the frame draws it and drawing nothing itself:
// the text a screen reader reads.
class FrameTitle : public QWidget {
    Q_OBJECT
  public:
    explicit FrameTitle(FrameBox* frame);
    FrameBox* frame() const { return static_cast<FrameBox*>(parentWidget()); }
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
    // Whether Tab into the box selects its text, as Qt does: a box whose text is there to
    // be read, not typed over, keeps it unselected, so that a screen reader says it once
    // and says no "unselected" on leaving.
    void setSelectsOnEntry(bool selects) { selectsOnEntry_ = selects; }

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    bool selectsOnEntry_ = true;
};

// Puts the descriptions above in place for every widget made after it; once is enough.
void describeHostWidgets();

// Tells a screen's dialog to screen readers as the told screen says: every control's name
// and description, and how each text is told. `widgets` holds the widget of each control
// in the record's order (the box itself for a tick box or option), and is told whenever
// the widgets were brought in line with the record.
void applyToldScreen(const ToldScreen& told, const std::vector<QWidget*>& widgets);

}  // namespace brelin
