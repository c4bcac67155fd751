#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextLayout>
#include <algorithm>

#include "screen_dialog.h"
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

void TextBox::focusInEvent(QFocusEvent* event) {
    const bool tab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (selectsOnEntry_ || !tab) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}

namespace {

// Where the character at offset of a label's shown text is drawn, in its own coordinates,
// the text laid out as the label lays it out.
QRect rectInLabel(const QLabel* label, const QString& shown, int offset) {
    if (offset < 0 || offset >= shown.size()) return {};
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    QTextLayout layout(shown, label->font());
    QTextOption option(label->alignment());
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    const QTextLine line = layout.lineForTextPosition(offset);
    if (!line.isValid()) return {};
    const int x = static_cast<int>(line.cursorToX(offset));
    const int next = static_cast<int>(line.cursorToX(offset + 1));
    return QRect(room.left() + x, room.top() + static_cast<int>(line.y()), std::max(1, next - x),
                 static_cast<int>(line.height()));
}

}  // namespace

void ScreenText::setRest(std::vector<ScreenText*> rest) {
    rest_.assign(rest.begin(), rest.end());
}

void ScreenText::setPartOfAnother(bool part) {
    if (part_ == part) return;
    part_ = part;
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ScreenText::setTeller(QWidget* teller) {
    teller_ = teller;
}

QRect ScreenText::globalCharacterRect(int offset) const {
    // The told text is the label's words and then, after a blank each, those of the rest.
    const ScreenText* part = this;
    std::size_t next = 0;
    while (part) {
        const QString words = part->text().simplified();
        if (offset < words.size()) {
            const QRect r = rectInLabel(part, words, offset);
            return r.isNull() ? r : QRect(part->mapToGlobal(r.topLeft()), r.size());
        }
        offset -= static_cast<int>(words.size()) + 1;
        if (offset < 0) return {};
        part = next < rest_.size() ? rest_[next++].data() : nullptr;
    }
    return {};
}

void TickBox::setAvailable(bool available) {
    if (available_ == available) return;
    available_ = available;
    update();
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

// Drawn as Qt draws a disabled box.
void TickBox::paintEvent(QPaintEvent* event) {
    if (available_) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~(QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken);
    option.palette.setCurrentColorGroup(QPalette::Disabled);
    painter.drawControl(QStyle::CE_CheckBox, option);
}

bool TickBox::hitButton(const QPoint& pos) const {
    return available_ && QCheckBox::hitButton(pos);
}

void TickBox::keyPressEvent(QKeyEvent* event) {
    if (!available_ && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select)) {
        event->ignore();
        return;
    }
    QCheckBox::keyPressEvent(event);
}

void TickBox::nextCheckState() {
    if (available_) QCheckBox::nextCheckState();
}

QRect FrameBox::characterRect(int offset) const {
    const QString shown = title();
    if (offset < 0 || offset >= shown.size()) return {};
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect label =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const QFontMetrics metrics(font());
    const int x = label.left() + metrics.horizontalAdvance(shown.left(offset));
    const int width = std::max(1, metrics.horizontalAdvance(shown.mid(offset, 1)));
    return QRect(x, label.top(), width, label.height());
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

// A label: its told text as its name and its text. Told as part of the sentence before
// it, it is still there, with no text, place or name of its own. Told by a control's
// description, it says so by a relation to that control: Qt knows no relation for a
// description, and of those it has, "controlled by" is the one no screen reader takes for
// a caption.
class ScreenTextFace : public ToldWidget {
  public:
    explicit ScreenTextFace(ScreenText* text) : ToldWidget(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return told();
        return QAccessibleWidget::text(t);
    }
    using ToldText::text;
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (label()->partOfAnother()) s.invisible = true;
        return s;
    }
    QRect rect() const override {
        return label()->partOfAnother() ? QRect() : QAccessibleWidget::rect();
    }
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
        return label()->partOfAnother() ? QRect() : label()->globalCharacterRect(offset);
    }

  protected:
    QString told() const override {
        if (label()->partOfAnother()) return {};
        const QString name = label()->accessibleName();
        return name.isEmpty() ? label()->text().simplified() : name;
    }

  private:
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

// A titled frame, told as Qt tells a group box, its title also as its text.
class FrameFace : public ToldWidget {
  public:
    explicit FrameFace(FrameBox* frame) : ToldWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return told();
        return QAccessibleWidget::text(t);
    }
    using ToldText::text;
    QRect characterRect(int offset) const override {
        const QRect r = frame()->characterRect(offset);
        return r.isNull() ? r : QRect(frame()->mapToGlobal(r.topLeft()), r.size());
    }

  protected:
    QString told() const override {
        const QString name = frame()->accessibleName();
        return name.isEmpty() ? frame()->title().simplified() : name;
    }

  private:
    FrameBox* frame() const { return static_cast<FrameBox*>(widget()); }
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

bool isBoxCaption(const Screen& screen, std::size_t label) {
    const Control& c = screen.controls()[label];
    return c.type == ControlType::Label && !c.captionOf.empty();
}

bool isReferenceCaption(const Screen& screen, std::size_t label) {
    const Control& c = screen.controls()[label];
    return c.type == ControlType::Label && !c.referenceBox.empty();
}

namespace {

// The order a reader reads the window in: the top row (the hint, then the corner button),
// the body in the record's order, the answer buttons, the small print, the band.
int rowOf(const Control& c) {
    switch (c.place) {
        case Place::Hint:
            return 0;
        case Place::Corner:
            return 1;
        case Place::Flow:
            return 2;
        case Place::Row:
            return 3;
        case Place::Foot:
            return 4;
        case Place::Band:
            return 5;
    }
    return 2;
}

bool endsSentence(const QString& text) {
    const QString t = text.trimmed();
    return !t.isEmpty() && QStringLiteral(".?!").contains(t.back());
}

void describeAs(QWidget* w, const QString& description) {
    if (w && w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

void nameAs(QWidget* w, const QString& name) {
    if (w && w->accessibleName() != name) w->setAccessibleName(name);
}

QString joined(const QString& a, const QString& b) {
    return a.isEmpty() ? b : b.isEmpty() ? a : a + u' ' + b;
}

}  // namespace

void tellScreen(const Screen& screen, const DialogParts& parts, QWidget* entry) {
    const auto& controls = screen.controls();
    const std::size_t n = controls.size();
    auto widgetOf = [&](std::size_t i) -> QWidget* {
        return parts.boxes[i] ? parts.boxes[i] : parts.widgets[i];
    };
    auto up = [&](std::size_t i) {
        QWidget* w = widgetOf(i);
        return w && w->isVisibleTo(parts.dialog);
    };
    // A plain text of the screen: not a box's caption, nor the caption of a text box.
    auto text = [&](std::size_t i) {
        auto* t = qobject_cast<ScreenText*>(parts.widgets[i]);
        return t && !t->buddy() ? t : nullptr;
    };

    // Names first: every control but a plain label is told by its caption, or the name the
    // record gives it.
    for (std::size_t i = 0; i < n; ++i) {
        const Control& c = controls[i];
        switch (c.type) {
            case ControlType::CheckBox:
            case ControlType::Option:
            case ControlType::Button:
            case ControlType::Frame:
                nameAs(widgetOf(i), spoken(c));
                break;
            case ControlType::Label:
                if (qobject_cast<ReferenceCaption*>(parts.widgets[i])) {
                    // The reference box's text after it, so that a verdict's summary says
                    // its reference.
                    QString told = spoken(c);
                    const Control* box = screen.find(c.referenceBox);
                    if (box && !box->caption.empty()) told += u' ' + toQString(box->caption);
                    nameAs(parts.widgets[i], told);
                } else if (!qobject_cast<ScreenText*>(parts.widgets[i])) {
                    nameAs(parts.widgets[i], spoken(c));
                }
                break;
            case ControlType::TextBox:
                if (!c.accessibleName.empty()) {
                    nameAs(parts.widgets[i], spoken(c));
                    break;
                }
                // Named after the label before it, the question it answers, its buddy.
                for (std::size_t j = i; j-- > 0;) {
                    if (controls[j].type != ControlType::Label) continue;
                    static_cast<QLabel*>(parts.widgets[j])->setBuddy(parts.widgets[i]);
                    nameAs(parts.widgets[i], spoken(controls[j]));
                    break;
                }
                break;
            case ControlType::Panel:
            case ControlType::Line:
                break;
        }
        if (auto* box = qobject_cast<TextBox*>(parts.widgets[i]))
            box->setSelectsOnEntry(screen.kind() != ScreenKind::Verdict);
    }

    // What stands on the window now, in reading order; a box's caption goes with its box.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < n; ++i)
        if (up(i) && !qobject_cast<BoxCaption*>(parts.widgets[i])) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return rowOf(controls[a]) < rowOf(controls[b]);
    });

    // Sentences: a label continues the text right before it in its row, when that is a
    // label that does not end a sentence (a colon leads on to what follows).
    std::vector<std::size_t> headOf(n);
    std::vector<std::vector<ScreenText*>> rests(n);  // by control
    std::vector<QString> told(n);
    std::vector<bool> part(n, false);
    std::size_t before = n;  // the control before, containers left out: they draw no text
    for (const std::size_t i : order) {
        headOf[i] = i;
        const ControlType type = controls[i].type;
        if (type == ControlType::Panel || type == ControlType::Line) continue;
        const std::size_t last = before;
        before = i;
        if (!text(i)) continue;
        const QString words = spoken(controls[i]);
        if (words.isEmpty()) continue;
        if (last < n && text(last) && !told[last].isEmpty() &&
            rowOf(controls[last]) == rowOf(controls[i]) && !endsSentence(spoken(controls[last]))) {
            const std::size_t head = headOf[last];
            told[head] = joined(told[head], words);
            told[i] = words;
            rests[head].push_back(text(i));
            headOf[i] = head;
            part[i] = true;
            continue;
        }
        told[i] = words;
    }

    // Who tells each sentence as a description: the box right above it in the same group,
    // else, after the place where the keyboard starts, that control.
    std::vector<QWidget*> teller(n, nullptr);
    std::vector<QString> description(n);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t b = order[k];
        const ControlType type = controls[b].type;
        if (type != ControlType::CheckBox && type != ControlType::Option) continue;
        for (std::size_t m = k + 1; m < order.size(); ++m) {
            const std::size_t i = order[m];
            if (part[i]) continue;
            if (!text(i) || told[i].isEmpty() || controls[i].container != controls[b].container)
                break;
            teller[i] = widgetOf(b);
            description[b] = joined(description[b], told[i]);
        }
    }
    std::size_t at = order.size();
    for (std::size_t k = 0; k < order.size(); ++k)
        if (entry && widgetOf(order[k]) == entry) at = k;
    if (at < order.size()) {
        const std::size_t e = order[at];
        const Control& from = controls[e];
        for (std::size_t m = at + 1; m < order.size(); ++m) {
            const std::size_t i = order[m];
            const Control& c = controls[i];
            QString words;
            if (text(i) && !part[i] && !teller[i] && !told[i].isEmpty()) {
                teller[i] = entry;
                words = told[i];
            } else if (c.type == ControlType::Frame && c.name != from.container) {
                words = spoken(c);
            } else if ((c.type == ControlType::CheckBox || c.type == ControlType::Option) &&
                       c.container != from.container) {
                // A box in a group of its own further down, as one that came up when an
                // option was chosen.
                words = spoken(c);
            }
            description[e] = joined(description[e], words);
        }
    }

    for (std::size_t i = 0; i < n; ++i) {
        if (auto* t = qobject_cast<ScreenText*>(parts.widgets[i])) {
            // The rest first: the sentence's first label is told once its parts are known.
            t->setPartOfAnother(part[i]);
            t->setRest(rests[i]);
            t->setTeller(teller[i]);
            nameAs(t, told[i].isEmpty() ? spoken(controls[i]) : told[i]);
        }
        const ControlType type = controls[i].type;
        if (type != ControlType::Label && type != ControlType::Panel && type != ControlType::Line)
            describeAs(widgetOf(i), description[i]);
    }
}

}  // namespace brelin
