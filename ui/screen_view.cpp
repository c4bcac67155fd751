#include "screen_view.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "accessibility.h"
#include "option_groups.h"
#include "screen_dialog.h"
#include "screen_style.h"
#include "window_place.h"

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
    parts_.dialog->setRefit([this] {
        if (shownOnScreen_) fit();
    });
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

namespace {

// The room for a window's inside on the screen it shows on: what the desktop leaves free,
// less the frame the window manager draws.
QSize roomOf(QWidget* window) {
    QScreen* display = window->windowHandle() && window->windowHandle()->screen()
                           ? window->windowHandle()->screen()
                           : QGuiApplication::primaryScreen();
    if (!display) return {};
    const QMargins frame = frameOf(window);
    return display->availableGeometry().size().shrunkBy(frame);
}

}  // namespace

// The screen's widgets in a view that scrolls, in place of the dialog's own layout: for a
// screen larger than the screen it shows on. Its content keeps its look; the band at its
// foot stays below the view, its buttons always in sight.
void ScreenView::scrollContent() {
    if (scroll_) return;
    QDialog* dlg = parts_.dialog;
    QLayout* root = dlg->layout();
    auto* band = dlg->findChild<QWidget*>(QStringLiteral("band"), Qt::FindDirectChildrenOnly);
    if (band && root->indexOf(band) >= 0) {
        root->removeWidget(band);
        band_ = band;
    }
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("screenContent"));
    content->setLayout(root);  // the layout and its widgets move in
    scroll_ = new QScrollArea(dlg);
    scroll_->setObjectName(QStringLiteral("screenScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidget(content);
    auto* outer = new QVBoxLayout(dlg);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroll_);
    if (band_) outer->addWidget(band_);
}

void ScreenView::fit() {
    QDialog* dlg = parts_.dialog;
    // Rows with layouts of their own (the band, a box with its caption) settle first,
    // innermost first: a row settling at its showing would unsettle the dialog again.
    const auto children = dlg->findChildren<QWidget*>();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QLayout* own = (*it)->layout()) own->activate();
    QLayout* layout = nullptr;
    int width = 0, height = 0;
    const auto measure = [&] {
        layout = scroll_ ? scroll_->widget()->layout() : dlg->layout();
        layout->activate();
        width = std::max(screen_.width, layout->totalMinimumSize().width());
        height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                             : layout->totalSizeHint().height();
        height = std::max(height, layout->totalMinimumSize().height());
    };
    // Narrower, where its texts can wrap.
    const auto narrow = [&](int room) {
        if (width <= room || !layout->hasHeightForWidth()) return;
        width = std::max(layout->totalMinimumSize().width(), room);
        height = std::max(layout->totalHeightForWidth(width), layout->totalMinimumSize().height());
    };
    measure();
    // On a screen with less room than the screen needs (a large scale on a small screen),
    // narrower where its texts can wrap; where it is still too large, its content scrolls
    // in a window that fits, so that its title bar and its buttons stay within reach.
    if (const QSize room = shownOnScreen_ ? roomOf(dlg) : QSize(); room.isValid()) {
        narrow(room.width());
        if (!scroll_ && (width > room.width() || height > room.height())) {
            scrollContent();
            measure();
            narrow(room.width());
        }
        if (scroll_) {
            const int band = band_ ? band_->sizeHint().height() : 0;
            const int bar = dlg->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            const int high = room.height() - band;
            if (height > high) narrow(room.width() - bar);  // room for the scroll bar
            scroll_->widget()->setFixedSize(width, height);
            const int across = width + (height > high ? bar : 0);
            height = std::min(height + (across > room.width() ? bar : 0), high) + band;
            width = std::min(across, room.width());
        }
    }
    resizeTo(width, height, layout);
}

// The window at the size it was measured at: a fixed one at exactly that size.
void ScreenView::resizeTo(int width, int height, QLayout* layout) {
    QDialog* dlg = parts_.dialog;
    if (screen_.border == Border::Fixed) {
        dlg->setFixedSize(width, height);
        return;
    }
    // A resizable window opens at its own size, and later only grows to fit new texts.
    // The user may make it larger, and smaller again down to that size, never so small
    // that a text or button is cut: a narrower window would need more height than a
    // window manager can be told that it needs at that width.
    dlg->setMinimumSize(width, height);
    if (!sized_ || scroll_) {  // one that scrolls is as large as the room lets it be
        sized_ = true;
        dlg->resize(width, height);
    } else if (dlg->height() < height) {
        dlg->resize(dlg->width(), layout->hasHeightForWidth()
                                      ? layout->totalHeightForWidth(dlg->width())
                                      : height);
    }
}

void ScreenView::prepareShowing() {
    if (!shownOnScreen_) {
        shownOnScreen_ = true;
        fit();  // now with the room of the screen it shows on
    }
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
