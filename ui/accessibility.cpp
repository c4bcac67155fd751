#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>

#include "screen_style.h"

namespace brelin {

QRect TextBox::characterRect(int offset) const {
    const QString shown = text();
    if (offset < 0 || offset >= shown.size()) return {};
    // The cursor's place is the one text position a QLineEdit gives away; the others
    // follow from the advances of the text before them.
    const QFontMetrics metrics(font());
    const QRect cursor = cursorRect();
    const int x = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(cursorPosition()));
    const int width = std::max(1, metrics.horizontalAdvance(shown.mid(offset, 1)));
    return QRect(x, cursor.top(), width, cursor.height());
}

QRect ReferenceCaption::characterRect(int offset) const {
    const QString shown = text();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics(font());
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QRect line =
        QStyle::alignedRect(layoutDirection(), alignment(),
                            QSize(metrics.horizontalAdvance(shown), metrics.height()), room);
    const int x = line.left() + metrics.horizontalAdvance(shown.left(offset));
    const int width = std::max(1, metrics.horizontalAdvance(shown.mid(offset, 1)));
    return QRect(x, line.top(), width, line.height());
}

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

// A caption's text, read only, drawn on one line.
class CaptionText : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit CaptionText(ReferenceCaption* caption)
        : QAccessibleWidget(caption, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        return caption()->text().mid(start, end - start);
    }
    using QAccessibleWidget::text;
    int characterCount() const override { return static_cast<int>(caption()->text().size()); }
    QRect characterRect(int offset) const override {
        const QRect r = caption()->characterRect(offset);
        return r.isNull() ? r : QRect(caption()->mapToGlobal(r.topLeft()), r.size());
    }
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
    return nullptr;
}

bool inSameRow(const Control& a, const Control& b) {
    return !a.container.empty() && a.container == b.container;
}

}  // namespace

void describeHostWidgets() {
    static const bool installed = [] {
        QAccessible::installFactory(describe);
        return true;
    }();
    (void)installed;
}

bool isBoxCaption(const Screen& screen, std::size_t label) {
    const auto& controls = screen.controls();
    if (label == 0 || controls[label].type != ControlType::Label) return false;
    const Control& box = controls[label - 1];
    return (box.type == ControlType::CheckBox || box.type == ControlType::Option) &&
           box.caption.empty() && box.accessibleName == controls[label].caption &&
           inSameRow(box, controls[label]);
}

bool isReferenceCaption(const Screen& screen, std::size_t label) {
    const auto& controls = screen.controls();
    const std::size_t next = label + 1;
    return controls[label].type == ControlType::Label && next < controls.size() &&
           controls[next].type == ControlType::TextBox &&
           inSameRow(controls[label], controls[next]);
}

void nameForScreenReaders(const Screen& screen, const DialogParts& parts) {
    const auto& controls = screen.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].type != ControlType::TextBox || !controls[i].accessibleName.empty())
            continue;
        for (std::size_t j = i; j-- > 0;) {
            if (controls[j].type != ControlType::Label) continue;
            static_cast<QLabel*>(parts.widgets[j])->setBuddy(parts.widgets[i]);
            parts.widgets[i]->setAccessibleName(spoken(controls[j]));
            break;
        }
    }
}

QString toldText(const Screen& screen, std::size_t label) {
    const auto& controls = screen.controls();
    QString told = spoken(controls[label]);
    if (isReferenceCaption(screen, label) && !controls[label + 1].caption.empty())
        told += u' ' + toQString(controls[label + 1].caption);
    return told;
}

}  // namespace brelin
