#include "screen_view.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "accessibility.h"
#include "option_groups.h"
#include "screen_dialog.h"
#include "screen_style.h"

namespace brelin {

namespace {

char flags(const Control& c) {
    return static_cast<char>(c.visible + 2 * c.enabled + 4 * c.checked);
}

// Whether the widgets still show what the record holds, as of the last sync: compared in
// place, so that an unchanged screen costs no copying of its texts.
bool unchanged(const Screen& screen, const std::vector<std::pair<std::string, char>>& shown) {
    const auto& controls = screen.controls();
    if (shown.size() != controls.size()) return false;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (shown[i].second != flags(controls[i]) || shown[i].first != controls[i].caption)
            return false;
    return true;
}

// Whether what changed can move anything: a new caption on anything but a text box, or a
// control shown or hidden. Ticks, enabling and typed text leave every size as it was.
bool reshapes(const Screen& screen, const std::vector<std::pair<std::string, char>>& shown) {
    const auto& controls = screen.controls();
    if (shown.size() != controls.size()) return true;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        if (((shown[i].second & 1) != 0) != c.visible) return true;
        if (c.type != ControlType::TextBox && shown[i].first != c.caption) return true;
    }
    return false;
}

void setLabelText(QLabel* label, const Control& c) {
    const QString text = toQString(displayText(c.caption));
    if (label->text() != text) label->setText(text);
}

// A caption wraps only when it is longer than the room it has: a wrapping label lays its
// text out again for every width a layout tries, and a screen of short options would pay
// for that many times over. One that does not wrap widens its window rather than clip.
void wrapIfLong(QLabel* caption, int room) {
    const QString& text = caption->text();
    const bool wrap = text.contains(u'\n') || caption->fontMetrics().horizontalAdvance(text) > room;
    if (caption->wordWrap() != wrap) caption->setWordWrap(wrap);
}

}  // namespace

ScreenView::ScreenView(Screen& screen) : screen_(screen), parts_(buildDialog(screen)) {
    for (std::size_t i = 0; i < parts_.widgets.size(); ++i)
        controlWidgets_.push_back(parts_.boxes[i] ? parts_.boxes[i] : parts_.widgets[i]);
    bind();
}

ScreenView::~ScreenView() {
    delete parts_.dialog;
}

QDialog* ScreenView::dialog() const {
    return parts_.dialog;
}

void ScreenView::bind() {
    const auto& controls = screen_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        switch (controls[i].type) {
            case ControlType::CheckBox:
            case ControlType::Option:
                bindBox(i);
                break;
            case ControlType::TextBox:
                bindTextBox(i);
                break;
            case ControlType::Button:
                bindButton(i);
                break;
            default:
                break;
        }
    }
}

// Bound to toggled, which comes however the box changed: a click, the keyboard, or an
// accessibility client's action.
void ScreenView::bindBox(std::size_t i) {
    const bool option = screen_.controls()[i].type == ControlType::Option;
    QObject::connect(parts_.boxes[i], &QAbstractButton::toggled, parts_.dialog,
                     [this, i, option](bool on) {
                         if (syncing_ || (option && !on))
                             return;  // an option turned off by its group's next one
                         screen_.setChecked(screen_.controls()[i].name, on);
                         shown_.clear();  // the widget moved on its own: redo it all
                         sync();
                     });
}

// Bound to textChanged, which comes however the text was set: typing, pasting, or an
// accessibility client setting it; only the host's own syncing is left out.
void ScreenView::bindTextBox(std::size_t i) {
    auto* e = static_cast<QLineEdit*>(parts_.widgets[i]);
    QObject::connect(e, &QLineEdit::textChanged, parts_.dialog, [this, i](const QString& text) {
        if (syncing_) return;
        screen_.setText(screen_.controls()[i].name, text.toStdString());
        tell();  // a caption beside the box tells its text with it
    });
}

void ScreenView::bindButton(std::size_t i) {
    auto* b = static_cast<QPushButton*>(parts_.widgets[i]);
    QObject::connect(b, &QPushButton::clicked, parts_.dialog, [this, i] {
        if (!screen_.shown()) return;  // a late click on a screen already gone
        screen_.press(screen_.controls()[i].name);
        sync();
    });
}

void ScreenView::sync() {
    std::string focus = screen_.takeFocusRequest();
    focusRequested_ = false;
    const bool same = unchanged(screen_, shown_);
    if (focus.empty() && same) return;
    const bool refit = !same && reshapes(screen_, shown_);
    syncing_ = true;
    if (!same) update();
    if (!focus.empty()) {
        if (Control* c = screen_.find(focus)) {
            const auto i = static_cast<std::size_t>(c - &screen_.controls().front());
            if (QWidget* w = parts_.widgets[i]) w->setFocus(Qt::OtherFocusReason);
            focusRequested_ = true;
        }
    }
    syncing_ = false;
    if (refit) fit();
}

void ScreenView::update() {
    const auto& controls = screen_.controls();
    shown_.clear();
    for (const Control& c : controls) shown_.emplace_back(c.caption, flags(c));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        QWidget* w = parts_.widgets[i];
        if (!w) continue;
        w->setVisible(c.visible);
        if (auto* tick = qobject_cast<TickBox*>(w))
            tick->setAvailable(c.enabled);  // a stop of the keyboard all the same
        else
            w->setEnabled(c.enabled);
        switch (c.type) {
            case ControlType::Label:
                setLabelText(static_cast<QLabel*>(w), c);
                break;
            case ControlType::CheckBox:
            case ControlType::Option:
                parts_.boxes[i]->setChecked(c.checked);
                if (QLabel* l = parts_.captions[i]) {
                    setLabelText(l, c);
                    wrapIfLong(l, parts_.captionRooms[i]);
                    l->setVisible(c.visible);
                    l->setEnabled(c.enabled);
                }
                break;
            case ControlType::TextBox:
                if (auto* e = static_cast<QLineEdit*>(w); e->text() != toQString(c.caption))
                    e->setText(toQString(c.caption));
                break;
            case ControlType::Button:
                if (auto* b = static_cast<QPushButton*>(w); b->text() != toQString(c.caption))
                    b->setText(toQString(c.caption));
                break;
            case ControlType::Frame:
                static_cast<QGroupBox*>(w)->setTitle(toQString(c.caption));
                break;
            case ControlType::Panel:
            case ControlType::Line:
                break;
        }
    }
    // Tab enters an option group at its selected option, wherever the selection came from.
    QButtonGroup* done = nullptr;
    for (QAbstractButton* box : parts_.boxes) {
        QButtonGroup* group = box ? box->group() : nullptr;
        if (!group || group == done) continue;
        stopAtSelectedOption(group);
        done = group;
    }
    tell();
}

void ScreenView::tell() {
    applyToldScreen(toldScreen(screen_, arrival_), controlWidgets_);
}

void ScreenView::arrive() {
    arrival_ = toldScreen(screen_);
    tell();
}

QWidget* ScreenView::keyboardStart() const {
    const auto start = toldScreen(screen_).keyboardStart;
    return start ? controlWidgets_[*start] : nullptr;
}

void ScreenView::fit() {
    QDialog* dlg = parts_.dialog;
    QLayout* layout = dlg->layout();
    // Rows with layouts of their own (the band, a box with its caption) settle first,
    // innermost first: a row settling at its showing would unsettle the dialog again.
    const auto children = dlg->findChildren<QWidget*>();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QLayout* own = (*it)->layout()) own->activate();
    layout->activate();
    const int width = std::max(screen_.width, layout->totalMinimumSize().width());
    int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                             : layout->totalSizeHint().height();
    height = std::max(height, layout->totalMinimumSize().height());
    if (screen_.border == Border::Fixed) {
        dlg->setFixedSize(width, height);
        return;
    }
    // A resizable window opens at its own size, and later only grows to fit new texts.
    // The user may make it larger, and smaller again down to that size, never so small
    // that a text or button is cut: a narrower window would need more height than a
    // window manager can be told that it needs at that width.
    dlg->setMinimumSize(width, height);
    if (!sized_) {
        sized_ = true;
        dlg->resize(width, height);
    } else if (dlg->height() < height) {
        dlg->resize(dlg->width(), layout->hasHeightForWidth()
                                      ? layout->totalHeightForWidth(dlg->width())
                                      : height);
    }
}

void ScreenView::prepareShowing() {
    parts_.dialog->place();
    // Every showing starts where the first one did, wherever the focus was left when the
    // screen hid (on Back, say), unless the screen asked for it elsewhere.
    focusKeyboardStart();
}

void ScreenView::focusKeyboardStart() {
    QWidget* first = keyboardStart();
    if (first && !focusRequested_ && first->isVisibleTo(parts_.dialog))
        first->setFocus(Qt::OtherFocusReason);
    focusRequested_ = false;
}

}  // namespace brelin
