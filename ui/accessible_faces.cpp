#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>

#include "accessibility.h"

// The accessible interfaces of the host's widgets: how Qt's accessibility bridge tells
// each of them, so that each text of a screen is heard once and heard whole.

namespace brelin {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// Still the label of its box, but with no text, place or name of its own.
class HiddenCaption : public QAccessibleWidget {
  public:
    explicit HiddenCaption(QLabel* caption) : QAccessibleWidget(caption, QAccessible::StaticText) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    QRect rect() const override { return {}; }
    Relations relations(QAccessible::Relation match) const override {
        Relations found = QAccessibleWidget::relations(match);
        QWidget* box = static_cast<QLabel*>(widget())->buddy();
        if ((match & QAccessible::Labelled) && box)
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box))
                found.append({face, QAccessible::Labelled});
        return found;
    }
};

class PlainContainer : public QAccessibleWidget {
  public:
    explicit PlainContainer(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
};

// Qt's search for the character, word or sentence at an offset never returns at the very
// end of the text; there is none there.
bool atTheEnd(int offset, QAccessible::TextBoundaryType boundary, int length, int* start,
              int* end) {
    const bool inLine = boundary == QAccessible::CharBoundary ||
                        boundary == QAccessible::WordBoundary ||
                        boundary == QAccessible::SentenceBoundary;
    if (!inLine || (offset != -1 && offset < length)) return false;
    *start = *end = length;
    return true;
}

// A read-only text told from a string, drawn where `at` says.
class ToldText : public QAccessibleTextInterface {
  public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return told().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(told().size()); }
    int offsetAtPoint(const QPoint& point) const override {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point)) return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (atTheEnd(offset, boundary, characterCount(), start, end)) return {};
        return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
    }

  protected:
    virtual QString told() const = 0;
};

// A widget told through its own read-only text.
class ToldWidget : public QAccessibleWidget, public ToldText {
  public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};

// A caption's text, read only, drawn on one line.
class CaptionText : public ToldWidget {
  public:
    explicit CaptionText(ReferenceCaption* caption)
        : ToldWidget(caption, QAccessible::StaticText) {}

    using QAccessibleWidget::text;
    using ToldText::text;
    QRect characterRect(int offset) const override {
        const QRect r = caption()->characterRect(offset);
        return r.isNull() ? r : QRect(caption()->mapToGlobal(r.topLeft()), r.size());
    }

  protected:
    QString told() const override { return caption()->text(); }

  private:
    ReferenceCaption* caption() const { return static_cast<ReferenceCaption*>(widget()); }
};

// What Qt tells of a QLineEdit, the text's runs and its end apart.
class AccessibleTextBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    explicit AccessibleTextBox(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText()) return;
        *start = box()->selectionStart();
        *end = *start + box()->selectionLength();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) box()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int offset) const override {
        const QRect r = box()->characterRect(offset);
        return r.isNull() ? r : QRect(box()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint at = box()->mapFromGlobal(point);
        return box()->rect().contains(at) ? box()->cursorPositionAt(at) : -1;
    }
    void scrollToSubstring(int start, int end) override {
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }
    // No attributes of its own: one run over the whole text.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (offset == -2) offset = cursorPosition();
        if (atTheEnd(offset, boundary, characterCount(), start, end)) return {};
        return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
    }

    // The whole text set at once, as Qt's own description does.
    void deleteText(int start, int end) override {
        box()->setText(box()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override {
        box()->setText(box()->text().insert(offset, text));
        box()->setCursorPosition(offset + static_cast<int>(text.size()));
    }
    void replaceText(int start, int end, const QString& text) override {
        box()->setText(box()->text().replace(start, end - start, text));
    }

  private:
    TextBox* box() const { return static_cast<TextBox*>(widget()); }
};

// A label: its told words as its name, and as its text the same words line by line, as
// review reads them. Left out (its words told by another), it is still there, with no
// text, place or name of its own. Told by a control's
// description, it says so by a relation to that control: Qt knows no relation for a
// description, and of those it has, "controlled by" is the one no screen reader takes for
// a caption.
class ScreenTextFace : public ToldWidget {
  public:
    explicit ScreenTextFace(ScreenText* text) : ToldWidget(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return said();
        return QAccessibleWidget::text(t);
    }
    using ToldText::text;
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (label()->leftOut()) s.invisible = true;
        return s;
    }
    QRect rect() const override { return label()->leftOut() ? QRect() : QAccessibleWidget::rect(); }
    Relations relations(QAccessible::Relation match) const override {
        Relations found = QAccessibleWidget::relations(match);
        // As Qt tells a label: the label of its buddy.
        if ((match & QAccessible::Labelled) && label()->buddy())
            if (QAccessibleInterface* face =
                    QAccessible::queryAccessibleInterface(label()->buddy()))
                found.append({face, QAccessible::Labelled});
        if ((match & QAccessible::Controller) && label()->teller())
            if (QAccessibleInterface* face =
                    QAccessible::queryAccessibleInterface(label()->teller()))
                found.append({face, QAccessible::Controller});
        return found;
    }
    QRect characterRect(int offset) const override {
        return label()->leftOut() ? QRect() : label()->globalCharacterRect(offset);
    }

  protected:
    QString told() const override {
        if (label()->leftOut()) return {};
        const QString& review = label()->reviewText();
        return review.isEmpty() ? label()->text().simplified() : review;
    }

  private:
    QString said() const {
        if (label()->leftOut()) return {};
        const QString name = label()->accessibleName();
        return name.isEmpty() ? told() : name;
    }
    ScreenText* label() const { return static_cast<ScreenText*>(widget()); }
};

// A tick box as Qt tells one, unavailable while it cannot be ticked.
class TickBoxFace : public QAccessibleWidget {
  public:
    explicit TickBoxFace(TickBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->isChecked();
        s.pressed = box()->isDown();
        if (!box()->available()) s.disabled = true;
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (box()->isEnabled() && box()->available()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (box()->isEnabled() && box()->available()) box()->toggle();
    }

  private:
    TickBox* box() const { return static_cast<TickBox*>(widget()); }
};

// A titled frame: a group with no name and no text of its own; its title tells them.
class FrameFace : public QAccessibleWidget {
  public:
    explicit FrameFace(FrameBox* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
};

// A frame's title: a text of the window, read only, where the frame draws it. Told by a
// control's description, it says so as a label does.
class FrameTitleFace : public ToldWidget {
  public:
    explicit FrameTitleFace(FrameTitle* title) : ToldWidget(title, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return told();
        return QAccessibleWidget::text(t);
    }
    using ToldText::text;
    QRect characterRect(int offset) const override {
        const QRect r = frame()->characterRect(offset);
        return r.isNull() ? r : QRect(frame()->mapToGlobal(r.topLeft()), r.size());
    }
    // Not labelled by its frame, as Qt has every widget in a group box: labelled, it would
    // pass for a caption and go unread.
    Relations relations(QAccessible::Relation match) const override {
        Relations found = QAccessibleWidget::relations(
            static_cast<QAccessible::Relation>(match & ~QAccessible::Label));
        if ((match & QAccessible::Controller) && frame()->teller())
            if (QAccessibleInterface* face =
                    QAccessible::queryAccessibleInterface(frame()->teller()))
                found.append({face, QAccessible::Controller});
        return found;
    }

  protected:
    QString told() const override {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? frame()->title().simplified() : name;
    }

  private:
    FrameBox* frame() const { return static_cast<FrameTitle*>(widget())->frame(); }
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("brelin::BoxCaption"))
        return new HiddenCaption(static_cast<QLabel*>(object));
    if (className == QLatin1String("brelin::Backdrop"))
        return new PlainContainer(static_cast<QWidget*>(object));
    if (className == QLatin1String("brelin::ReferenceCaption"))
        return new CaptionText(static_cast<ReferenceCaption*>(object));
    if (className == QLatin1String("brelin::TextBox"))
        return new AccessibleTextBox(static_cast<TextBox*>(object));
    if (className == QLatin1String("brelin::ScreenText"))
        return new ScreenTextFace(static_cast<ScreenText*>(object));
    if (className == QLatin1String("brelin::TickBox"))
        return new TickBoxFace(static_cast<TickBox*>(object));
    if (className == QLatin1String("brelin::FrameBox"))
        return new FrameFace(static_cast<FrameBox*>(object));
    if (className == QLatin1String("brelin::FrameTitle"))
        return new FrameTitleFace(static_cast<FrameTitle*>(object));
    return nullptr;
}

}  // namespace

void describeHostWidgets() {
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    (void)installed;
}

}  // namespace brelin
