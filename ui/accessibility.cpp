#include "accessibility.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextLayout>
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

void ScreenText::setLeftOut(bool leftOut) {
    if (leftOut_ == leftOut) return;
    leftOut_ = leftOut;
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ScreenText::setTeller(QWidget* teller) {
    teller_ = teller;
}

QRect ScreenText::globalCharacterRect(int offset) const {
    // The told text is the label's words and then, after a blank or line break each, those
    // of the rest.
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

FrameBox::FrameBox(QWidget* parent) : QGroupBox(parent), title_(new FrameTitle(this)) {}

// The title's text stands over the title the frame draws.
void FrameBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    title_->setGeometry(
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this));
}

FrameTitle::FrameTitle(FrameBox* frame) : QWidget(frame) {
    setObjectName(QStringLiteral("frameTitle"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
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

void describeAs(QWidget* w, const QString& description) {
    if (w && w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

void nameAs(QWidget* w, const QString& name) {
    if (w && w->accessibleName() != name) w->setAccessibleName(name);
}

QWidget* widgetAt(const std::vector<QWidget*>& widgets, const std::optional<std::size_t>& i) {
    return i && *i < widgets.size() ? widgets[*i] : nullptr;
}

// A text: as part of the sentence before it, with the labels that finish its own, as the
// label of a text box, or with the control whose description tells it.
void applyToText(ScreenText* text, const ToldControl& told, const std::vector<QWidget*>& widgets) {
    // The rest first: the sentence's first label is told once its parts are known.
    text->setReviewText(toQString(told.text));
    text->setLeftOut(told.hiddenFromTree);
    std::vector<ScreenText*> rest;
    for (const std::size_t i : told.finishedBy)
        if (auto* part = qobject_cast<ScreenText*>(widgetAt(widgets, i))) rest.push_back(part);
    text->setRest(std::move(rest));
    text->setTeller(widgetAt(widgets, told.controlledBy));
    nameAs(text, toQString(told.name));
}

}  // namespace

void applyToldScreen(const ToldScreen& told, const std::vector<QWidget*>& widgets) {
    for (std::size_t i = 0; i < told.controls.size() && i < widgets.size(); ++i) {
        const ToldControl& t = told.controls[i];
        QWidget* w = widgets[i];
        if (!w) continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && t.labelFor)
            label->setBuddy(widgetAt(widgets, t.labelFor));
        switch (t.kind) {
            case ToldKind::Text:
                if (auto* text = qobject_cast<ScreenText*>(w)) applyToText(text, t, widgets);
                break;
            case ToldKind::BoxCaption:
            case ToldKind::ReferenceCaption:
                nameAs(w, toQString(t.name));
                break;
            case ToldKind::TextBox:
                if (auto* box = qobject_cast<TextBox*>(w))
                    box->setSelectsOnEntry(t.selectsTextOnEntry);
                if (!t.name.empty()) nameAs(w, toQString(t.name));
                describeAs(w, toQString(t.description));
                break;
            case ToldKind::Frame:
                if (auto* frame = qobject_cast<FrameBox*>(w)) {
                    nameAs(frame->titleText(), toQString(t.text));
                    frame->setTeller(widgetAt(widgets, t.controlledBy));
                }
                [[fallthrough]];
            case ToldKind::Box:
            case ToldKind::Button:
                nameAs(w, toQString(t.name));
                describeAs(w, toQString(t.description));
                break;
            case ToldKind::Container:
                break;
        }
    }
}

}  // namespace brelin
