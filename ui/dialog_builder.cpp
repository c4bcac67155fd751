#include "dialog_builder.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>
#include <string>

#include "accessibility.h"
#include "caption_clicks.h"
#include "control_widgets.h"
#include "option_groups.h"
#include "screen_dialog.h"
#include "screen_style.h"
#include "tab_order.h"

namespace brelin {

namespace {

// A container of the record (panel, frame or line) as the builder fills it.
struct Holder {
    QBoxLayout* list = nullptr;   // its controls one under another, or side by side
    QGridLayout* grid = nullptr;  // or filling its columns
    int rows = 1;
    int placed = 0;
    QButtonGroup* group = nullptr;  // its options, one selected at a time
    const QLayout* layout() const { return list ? static_cast<QLayout*>(list) : grid; }
};

class DialogBuilder {
  public:
    explicit DialogBuilder(const Screen& screen)
        : screen_(screen), controls_(screen.controls()), told_(toldScreen(screen)) {}
    DialogParts build();

  private:
    void makeSkeleton();
    QWidget* makeBoxRow(std::size_t i, const Control& c);
    QWidget* makeHolder(const Control& c);
    QWidget* makeLine(const Control& c);
    void place(const Control& c, QWidget* w);
    void addToContainer(const Control& c, QWidget* widget, QLayout* row = nullptr);
    void joinToAbove(QWidget* above, QWidget* w, QBoxLayout* list);
    void keepOffTheTopEdge();
    void keepRoomsOfContainers();
    int childCount(const std::string& container) const;
    int captionRoom(const Control& c, const QWidget* box, const QLayout* row) const;
    void stretchRows();
    void addAnswerRow();
    void addBand();
    CaptionClicks* captionClicks();

    const Screen& screen_;
    const std::vector<Control>& controls_;
    const ToldScreen told_;  // which class tells each label
    DialogParts parts_;
    QVBoxLayout* root_ = nullptr;
    QVBoxLayout* content_ = nullptr;
    QHBoxLayout* top_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QVBoxLayout* foot_ = nullptr;
    QHBoxLayout* bandRow_ = nullptr;
    std::map<std::string, Holder> holders_;
    std::vector<QPushButton*> rowButtons_;
    std::vector<QHBoxLayout*> boxRows_;  // a box with its caption, by control
    CaptionClicks* captionClicks_ = nullptr;
};

DialogParts DialogBuilder::build() {
    describeHostWidgets();
    parts_.dialog = makeScreenDialog(screen_);
    makeSkeleton();
    const std::size_t n = controls_.size();
    parts_.widgets.assign(n, nullptr);
    parts_.boxes.assign(n, nullptr);
    parts_.captions.assign(n, nullptr);
    parts_.captionRooms.assign(n, 0);
    boxRows_.assign(n, nullptr);
    for (std::size_t i = 0; i < n; ++i) {
        const Control& c = controls_[i];
        QWidget* w = nullptr;
        switch (c.type) {
            case ControlType::Label:
                w = makeLabel(c, told_.controls[i].kind);
                break;
            case ControlType::CheckBox:
            case ControlType::Option:
                w = makeBoxRow(i, c);
                break;
            case ControlType::TextBox:
                w = makeTextBox(c);
                break;
            case ControlType::Button:
                w = makeButton(c);
                break;
            case ControlType::Panel:
            case ControlType::Frame:
                w = makeHolder(c);
                break;
            case ControlType::Line:
                w = makeLine(c);
                break;
        }
        parts_.widgets[i] = w;
        place(c, w);
    }
    keepOffTheTopEdge();
    keepRoomsOfContainers();
    stretchRows();
    addAnswerRow();
    content_->addLayout(foot_);
    addBand();
    setTabOrder(screen_, parts_.widgets, parts_.boxes);
    for (auto& [name, holder] : holders_)
        if (holder.group) moveThroughInReadingOrder(holder.group);
    answerPolishRequests(parts_.dialog);
    return parts_;
}

// The window from top to bottom: a row with the hint and the corner button, the body,
// room to spare, the answer buttons, the small print at the foot, and the band.
void DialogBuilder::makeSkeleton() {
    root_ = new QVBoxLayout(parts_.dialog);
    root_->setContentsMargins(0, 0, 0, 0);
    root_->setSpacing(0);
    content_ = new QVBoxLayout;
    content_->setContentsMargins(14, 0, 14, 10);
    content_->setSpacing(6);
    root_->addLayout(content_);

    top_ = new QHBoxLayout;
    top_->setContentsMargins(0, 0, 0, 0);
    top_->addStretch(1);
    content_->addLayout(top_);
    body_ = new QVBoxLayout;
    body_->setSpacing(6);
    content_->addLayout(body_);
    content_->addStretch(1);
    foot_ = new QVBoxLayout;
}

// A tick box or option button, and beside it its caption. The two stand side by side in
// a layout, with no widget around them that a screen reader would speak of.
QWidget* DialogBuilder::makeBoxRow(std::size_t i, const Control& c) {
    QAbstractButton* box = brelin::makeBox(c);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(4);
    row->addWidget(box, 0, Qt::AlignTop);
    if (!c.caption.empty() || c.type == ControlType::Option) {
        parts_.captions[i] = makeCaption(c, box, captionClicks());
        parts_.captionRooms[i] = captionRoom(c, box, row);
        row->addWidget(parts_.captions[i], 1);
    }
    if (c.type == ControlType::Option) {
        Holder& h = holders_[c.container];
        if (!h.group) {
            h.group = new QButtonGroup(parts_.dialog);
            h.group->setExclusive(true);
        }
        h.group->addButton(box);
    }
    parts_.boxes[i] = box;
    boxRows_[i] = row;
    return box;
}

// A panel or frame: its controls one under another, or filling its columns top to bottom.
QWidget* DialogBuilder::makeHolder(const Control& c) {
    QWidget* box = makeContainer(c);
    Holder& h = holders_[c.name];
    if (c.columns > 1) {
        h.grid = new QGridLayout(box);
        h.rows = (childCount(c.name) + c.columns - 1) / c.columns;
        h.grid->setContentsMargins(8, 6, 8, 6);
    } else {
        h.list = new QVBoxLayout(box);
        h.list->setSpacing(2);
        h.list->setContentsMargins(8, 6, 8, 6);
    }
    return box;
}

QWidget* DialogBuilder::makeLine(const Control& c) {
    QWidget* holder = brelin::makeLine();
    auto* lay = new QHBoxLayout(holder);
    lay->setContentsMargins(0, 0, 0, 0);
    holders_[c.name].list = lay;
    return holder;
}

CaptionClicks* DialogBuilder::captionClicks() {
    if (!captionClicks_) captionClicks_ = new CaptionClicks(parts_.dialog);
    return captionClicks_;
}

// The width a box's caption has at least beside its box, at the window's narrowest: the
// window less its margins and those of the containers around the box, shared among their
// columns, less the box and its row's margins and spacing, and a few pixels to spare.
// Nothing in a row of controls side by side, which share their room.
int DialogBuilder::captionRoom(const Control& c, const QWidget* box, const QLayout* row) const {
    auto across = [](const QLayout* layout) {
        const QMargins m = layout ? layout->contentsMargins() : QMargins();
        return m.left() + m.right();
    };
    int room = screen_.width - across(content_);
    int columns = 1;
    for (const Control* in = screen_.find(c.container); in; in = screen_.find(in->container)) {
        if (in->type == ControlType::Line) return 0;
        if (const auto holder = holders_.find(in->name); holder != holders_.end())
            room -= across(holder->second.layout());
        if (columns == 1) columns = in->columns;
    }
    const int spare = 8;
    return room / columns - across(row) - row->spacing() - box->sizeHint().width() - spare;
}

int DialogBuilder::childCount(const std::string& container) const {
    int n = 0;
    for (const auto& c : controls_) n += c.container == container;
    return n;
}

// Puts a made widget where its control stands. Buttons and boxes name only their own
// widget; any other control names the widget that stands for it.
void DialogBuilder::place(const Control& c, QWidget* w) {
    if (c.type == ControlType::Button) {
        auto* b = static_cast<QPushButton*>(w);
        if (c.place == Place::Corner) {
            top_->addWidget(b, 0, Qt::AlignTop);
        } else if (c.place == Place::Band) {
            if (!bandRow_) bandRow_ = new QHBoxLayout;
            bandRow_->addWidget(b);
        } else {
            rowButtons_.push_back(b);
        }
        return;
    }
    if (c.type == ControlType::CheckBox || c.type == ControlType::Option) {
        addToContainer(c, nullptr, boxRows_[static_cast<std::size_t>(&c - controls_.data())]);
        return;
    }
    w->setObjectName(toQString(c.name));
    if (c.spaceAbove > 0) {
        // Inside the label, so that the room goes with the text when it hides.
        QMargins m = w->contentsMargins();
        m.setTop(m.top() + c.spaceAbove);
        w->setContentsMargins(m);
    }
    if (c.keepsSpace) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    if (c.place == Place::Hint) {
        // At the top right, left of the corner button: after the row's stretch, which
        // comes first.
        if (auto* l = qobject_cast<QLabel*>(w)) l->setWordWrap(false);
        top_->insertWidget(1, w, 0, Qt::AlignBottom);
    } else if (c.place == Place::Foot) {
        foot_->addWidget(w);
    } else {
        addToContainer(c, w);
    }
}

void DialogBuilder::addToContainer(const Control& c, QWidget* widget, QLayout* row) {
    QBoxLayout* list = c.container.empty() ? body_ : holders_[c.container].list;
    auto* label = qobject_cast<QLabel*>(widget);
    // Texts side by side in a row share a middle line, level with a text box beside them.
    if (label && qobject_cast<QHBoxLayout*>(list))
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    const auto i = static_cast<std::size_t>(&c - controls_.data());
    if (list && label && c.joinsAbove && i > 0 && parts_.widgets[i - 1]) {
        joinToAbove(parts_.widgets[i - 1], widget, list);
        return;
    }
    if (label && c.narrowWidth > 0) {
        // Layouts ask a label its height for their whole width, not for its narrower
        // one; in a row of its own with room to spare beside it, it is asked for its own.
        auto* narrow = new QHBoxLayout;
        narrow->addWidget(label);
        narrow->addStretch(1);
        row = narrow;
    }
    if (list) {
        if (row)
            list->addLayout(row);
        else
            list->addWidget(widget);
        return;
    }
    Holder& h = holders_[c.container];
    if (!h.grid) return;
    if (row)
        h.grid->addLayout(row, h.placed % h.rows, h.placed / h.rows);
    else
        h.grid->addWidget(widget, h.placed % h.rows, h.placed / h.rows);
    ++h.placed;
}

// A label that finishes the text above it stands right under it, with no gap between
// the two, so that they read as one.
void DialogBuilder::joinToAbove(QWidget* above, QWidget* w, QBoxLayout* list) {
    const int at = list->indexOf(above);
    if (at < 0) {
        list->addWidget(w);
        return;
    }
    delete list->takeAt(at);  // the widget's place only; the widget stays
    auto* pair = new QVBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(above);
    pair->addWidget(w);
    list->insertLayout(at, pair);
}

// Back touches the window's top edge; with no corner button and no hint in the top row,
// the first text keeps a margin from it instead.
void DialogBuilder::keepOffTheTopEdge() {
    if (top_->count() > 1) return;  // more than the row's stretch
    const QMargins m = content_->contentsMargins();
    content_->setContentsMargins(m.left(), 10, m.right(), m.bottom());
}

// A container that keeps its room while hidden keeps the room of all it holds: what a
// user's answer shows in it then appears in a place kept for it, and nothing moves.
void DialogBuilder::keepRoomsOfContainers() {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& c = controls_[i];
        if (!c.keepsSpace || !parts_.widgets[i] || c.type == ControlType::Label) continue;
        QList<QWidget*> kept = parts_.widgets[i]->findChildren<QWidget*>();
        kept.push_back(parts_.widgets[i]);
        for (QWidget* w : kept) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
        }
    }
}

// In a row of controls side by side, the last one takes the room that is left.
void DialogBuilder::stretchRows() {
    for (auto& [name, holder] : holders_) {
        auto* row = qobject_cast<QHBoxLayout*>(holder.list);
        if (row && row->count() > 0) row->setStretch(row->count() - 1, 1);
    }
}

// Answer buttons: a single one centred, several spread from left to right.
void DialogBuilder::addAnswerRow() {
    if (rowButtons_.empty()) return;
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    if (rowButtons_.size() == 1) row->addStretch(1);
    for (std::size_t k = 0; k < rowButtons_.size(); ++k) {
        if (k > 0) row->addStretch(1);
        row->addWidget(rowButtons_[k]);
    }
    if (rowButtons_.size() == 1) {
        row->addStretch(1);
        rowButtons_.front()->setDefault(true);
    }
    content_->addLayout(row);
}

// The coloured band across the foot: a single button in its middle, several spread out.
void DialogBuilder::addBand() {
    if (!bandRow_) return;
    auto* band = new Backdrop;
    band->setObjectName(QStringLiteral("band"));
    paint(band, screen_.band, screen_.bandOutline.value_or(colour::black));
    if (screen_.bandOutline) band->setFrameStyle(QFrame::Box | QFrame::Plain);
    bandRow_->setContentsMargins(14, 8, 14, 8);
    band->setLayout(bandRow_);
    if (bandRow_->count() == 1) {
        bandRow_->insertStretch(0, 1);
        bandRow_->addStretch(1);
    } else {
        for (int k = bandRow_->count() - 1; k > 0; --k) bandRow_->insertStretch(k, 1);
    }
    root_->addWidget(band);
}

}  // namespace

DialogParts buildDialog(const Screen& screen) {
    return DialogBuilder(screen).build();
}

}  // namespace brelin
