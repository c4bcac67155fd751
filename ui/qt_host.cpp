#include "qt_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QStyle>
#include <QTextLayout>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace brelin {

namespace {

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QString toQString(const std::string& s) { return QString::fromStdString(s); }

// The caption as a screen reader should say it: without the access-key mark.
QString spoken(const Control& c) {
    if (!c.accessibleName.empty()) return toQString(c.accessibleName);
    // "&&" stands for one ampersand; a lone '&' only marks the access key.
    const QString caption = toQString(c.caption);
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text.simplified();
}

void paint(QWidget* w, std::optional<Rgb> background, Rgb foreground) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, toQColor(foreground));
    pal.setColor(QPalette::Text, toQColor(foreground));
    if (background) {
        pal.setColor(QPalette::Window, toQColor(*background));
        pal.setColor(QPalette::Base, toQColor(*background));
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
}

// A dialog that the window manager, Escape and Alt+F4 cannot close: its buttons are the
// only way out, and only the host ends its showing.
class ScreenDialog : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// A wrapping plain-text label that works out its sizes as QLabel does, from one shaping
// of its text. QLabel lays the whole text out afresh for every size it is asked for
// (five times for its size hints, once more for each width a layout tries), and each
// layout shapes every glyph again; here the shaped text is kept and only broken into
// lines again. The arithmetic is QLabel's own, to the pixel, for the labels the host
// makes; any other label is left to QLabel.
class TextLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override {
        if (!simple()) return QLabel::sizeHint();
        ensurePolished();
        hints();
        return sizeHint_;
    }
    QSize minimumSizeHint() const override {
        if (!simple()) return QLabel::minimumSizeHint();
        ensurePolished();
        hints();
        return minimumSizeHint_;
    }
    int heightForWidth(int width) const override {
        if (!simple()) return QLabel::heightForWidth(width);
        return sizeFor(width).height();
    }

private:
    // What QLabel does without a text control, a buddy's mnemonic or text it would alter.
    // An empty label is left to QLabel, whose answer then depends on whether it ever held
    // a text; it has nothing to shape anyway.
    bool simple() const {
        if (text().isEmpty() || textFormat() != Qt::PlainText || !wordWrap() || buddy() != nullptr ||
            (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) ||
            (alignment() & Qt::AlignBottom))
            return false;
        for (QChar c : text())
            if (c == u'\t' || c == u'\r' || c == QChar(0x9c)) return false;
        return true;
    }

    void refresh() const {
        const QString shown = text();
        if (layout_ && shown == text_ && font() == font_ && logicalDpiY() == dpi_) return;
        text_ = shown;
        font_ = font();
        dpi_ = logicalDpiY();  // a font compares equal at another resolution
        known_ = false;
        layout_ = std::make_unique<QTextLayout>(QString(shown).replace(u'\n', QChar::LineSeparator), font_);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        option.setAlignment(Qt::AlignLeft);
        option.setTextDirection(Qt::LeftToRight);
        layout_->setTextOption(option);
        layout_->setCacheEnabled(true);
        // One layout session stays open: a cleared layout breaks the kept glyphs into new
        // lines, where a new session would shape them all again.
        layout_->beginLayout();
        leading_ = QFontMetricsF(font_).leading();
    }

    // The size of the text broken into lines of the given width, as QFontMetrics::boundingRect
    // gives it for a word-wrapped, top-aligned text.
    QSize textSize(int lineWidth) const {
        layout_->clearLayout();
        qreal height = -leading_, width = 0;
        for (;;) {
            QTextLine line = layout_->createLine();
            if (!line.isValid()) break;
            line.setLineWidth(std::max<qreal>(0, lineWidth));
            height = qCeil(height + leading_);
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
            width = std::max(width, line.naturalTextWidth());
        }
        return QRectF(0, 0, width, height).toAlignedRect().size();
    }

    // QLabel's size for a width (-1: its preferred size).
    QSize sizeFor(int width) const {
        refresh();
        if (minimumWidth() > 0) width = std::max(width, minimumWidth());
        const QMargins margins = contentsMargins();
        const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
        int hextra = 2 * margin(), vextra = hextra;
        const QFontMetrics metrics = fontMetrics();
        const Qt::Alignment align = QStyle::visualAlignment(
            text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
        int indentation = indent();
        if (indentation < 0 && frameWidth()) indentation = metrics.horizontalAdvance(u'x') - margin() * 2;
        if (indentation > 0) {
            if (align & (Qt::AlignLeft | Qt::AlignRight)) hextra += indentation;
            if (align & (Qt::AlignTop | Qt::AlignBottom)) vextra += indentation;
        }
        const bool tryWidth = width < 0;
        if (tryWidth) width = std::min(metrics.averageCharWidth() * 80, maximumSize().width());
        width -= hextra + around.width();
        QSize text = textSize(width);
        if (tryWidth && text.height() < 4 * metrics.lineSpacing() && text.width() > width / 2)
            text = textSize(width / 2);
        if (tryWidth && text.height() < 2 * metrics.lineSpacing() && text.width() > width / 4)
            text = textSize(width / 4);
        return (QSize(text.width() + hextra, text.height() + vextra) + around).expandedTo(minimumSize());
    }

    void hints() const {
        refresh();
        const Key key{contentsMargins(), margin(), indent(), alignment(), minimumSize(), maximumSize()};
        if (known_ && key == key_) return;
        key_ = key;
        known_ = true;
        sizeHint_ = sizeFor(-1);
        minimumSizeHint_ = QSize(sizeFor(0).width(), std::min(sizeFor(QWIDGETSIZE_MAX).height(), sizeHint_.height()));
    }

    struct Key {
        QMargins margins;
        int margin = 0, indent = 0;
        Qt::Alignment align;
        QSize minimum, maximum;
        friend bool operator==(const Key&, const Key&) = default;
    };
    mutable std::unique_ptr<QTextLayout> layout_;
    mutable QString text_;
    mutable QFont font_;
    mutable int dpi_ = 0;
    mutable qreal leading_ = 0;
    mutable bool known_ = false;
    mutable Key key_;
    mutable QSize sizeHint_, minimumSizeHint_;
};

// Caption beside a tick box or option: wraps, and a click on it acts on the box.
class BoxLabel : public TextLabel {
public:
    BoxLabel(const QString& text, QAbstractButton* box) : TextLabel(text), box_(box) {
        setWordWrap(true);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        TextLabel::mouseReleaseEvent(event);
        if (box_->isEnabled()) box_->click();
    }

private:
    QAbstractButton* box_;
};

}  // namespace

QFont toQFont(const Font& font) {
    // Asked for by the installed family's own name: a family Qt finds at once costs no
    // fallback search. Arial and the system faces map to the metric-compatible Liberation
    // Sans; Bookman Old Style to URW Bookman, else the nearest serif. URW Bookman comes as
    // OpenType and twice as Type 1, and the Type 1 files take far longer to open; the
    // OpenType file is the one fontconfig gives no foundry ("UKWN"), so ask for it first.
    QFont f;
    if (font.face == Face::BookmanOldStyle) {
        f.setFamilies({QStringLiteral("URW Bookman [UKWN]"), QStringLiteral("URW Bookman")});
        f.setStyleHint(QFont::Serif);
    } else {
        f.setFamily(QStringLiteral("Liberation Sans"));
        f.setStyleHint(QFont::SansSerif);
    }
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    return f;
}

struct QtHost::View {
    Screen* screen = nullptr;
    ScreenDialog* dialog = nullptr;
    std::vector<QWidget*> widgets;  // one per control, in the record's order (may be null)
    std::vector<QLabel*> labels;    // the caption beside a box, or a frame's own text
    QWidget* firstFocus = nullptr;
    std::vector<std::pair<std::string, char>> shown;  // what the widgets show, as of the last sync
    bool placed = false;
    bool sized = false;
    bool syncing = false;
};

QtHost::QtHost() = default;

QtHost::~QtHost() {
    for (auto& view : views_)
        if (view) delete view->dialog;
}

QDialog* QtHost::dialog(ScreenId id) const {
    const auto& view = views_[static_cast<std::size_t>(id)];
    return view ? view->dialog : nullptr;
}

int QtHost::dialogsBuilt() const {
    int n = 0;
    for (const auto& view : views_) n += view != nullptr;
    return n;
}

QtHost::View& QtHost::viewFor(Screen& screen) {
    auto& slot = views_[static_cast<std::size_t>(screen.id())];
    if (!slot) {
        slot = std::make_unique<View>();
        slot->screen = &screen;
        build(*slot);
    }
    return *slot;
}

void QtHost::build(View& view) {
    Screen& screen = *view.screen;
    auto* dlg = new ScreenDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    view.dialog = dlg;
    dlg->setObjectName(toQString(std::string(screen.name())));
    dlg->setWindowTitle(toQString(screen.caption));
    dlg->setModal(true);
    dlg->setSizeGripEnabled(false);
    paint(dlg, screen.background, colour::black);

    auto* root = new QVBoxLayout(dlg);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* content = new QVBoxLayout;
    content->setContentsMargins(14, 0, 14, 10);
    content->setSpacing(6);
    root->addLayout(content);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch(1);
    content->addLayout(top);
    auto* body = new QVBoxLayout;
    body->setSpacing(6);
    content->addLayout(body);
    content->addStretch(1);
    auto* foot = new QVBoxLayout;
    QHBoxLayout* bandRow = nullptr;

    const auto& controls = screen.controls();
    view.widgets.assign(controls.size(), nullptr);
    view.labels.assign(controls.size(), nullptr);

    struct Holder {
        QLayout* layout = nullptr;
        QGridLayout* grid = nullptr;
        int rows = 1;
        int placed = 0;
        QButtonGroup* group = nullptr;
    };
    std::map<std::string, Holder> holders;
    auto childCount = [&](const std::string& name) {
        int n = 0;
        for (const auto& c : controls) n += c.container == name;
        return n;
    };
    auto addTo = [&](const Control& c, QWidget* w) {
        if (c.container.empty()) {
            body->addWidget(w);
            return;
        }
        Holder& h = holders[c.container];
        if (h.grid) {
            h.grid->addWidget(w, h.placed % h.rows, h.placed / h.rows);
            ++h.placed;
        } else if (h.layout) {
            h.layout->addWidget(w);
        }
    };

    std::vector<QPushButton*> rowButtons;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        const QString name = toQString(c.name);
        QWidget* w = nullptr;
        switch (c.type) {
            case ControlType::Label: {
                auto* l = new TextLabel;
                l->setWordWrap(true);
                l->setTextFormat(Qt::PlainText);
                l->setFont(toQFont(c.font));
                l->setAlignment((c.align == Align::Centre  ? Qt::AlignHCenter
                                 : c.align == Align::Right ? Qt::AlignRight
                                                           : Qt::AlignLeft) |
                                Qt::AlignTop);
                l->setContentsMargins(c.indent, c.background ? 2 : 0, 0, c.background ? 2 : 0);
                paint(l, c.background, c.foreground);
                w = l;
                break;
            }
            case ControlType::CheckBox:
            case ControlType::Option: {
                auto* holder = new QWidget;
                auto* lay = new QHBoxLayout(holder);
                lay->setContentsMargins(2, 1, 2, 1);
                lay->setSpacing(4);
                QAbstractButton* box;
                if (c.type == ControlType::CheckBox)
                    box = new QCheckBox;
                else
                    box = new QRadioButton;
                box->setObjectName(name);
                lay->addWidget(box, 0, Qt::AlignTop);
                if (!c.caption.empty() || c.type == ControlType::Option) {
                    auto* l = new BoxLabel(QString(), box);
                    l->setTextFormat(Qt::PlainText);
                    l->setFont(toQFont(c.font));
                    paint(l, c.background, c.foreground);
                    lay->addWidget(l, 1);
                    view.labels[i] = l;
                } else {
                    // A bare box takes only its own room, beside whatever follows it.
                    holder->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
                }
                paint(holder, c.background, c.foreground);
                if (c.type == ControlType::Option) {
                    Holder& h = holders[c.container];
                    if (!h.group) {
                        h.group = new QButtonGroup(dlg);
                        h.group->setExclusive(true);
                    }
                    h.group->addButton(box);
                    QObject::connect(box, &QAbstractButton::toggled, dlg, [this, &view, i](bool on) {
                        if (view.syncing || !on) return;
                        view.screen->setChecked(view.screen->controls()[i].name, true);
                        view.shown.clear();  // the widget moved on its own: redo it all
                        sync(view);
                    });
                } else {
                    QObject::connect(box, &QAbstractButton::toggled, dlg, [this, &view, i](bool on) {
                        if (view.syncing) return;
                        view.screen->setChecked(view.screen->controls()[i].name, on);
                        view.shown.clear();
                        sync(view);
                    });
                }
                box->setAccessibleName(spoken(c));
                view.widgets[i] = holder;
                addTo(c, holder);
                continue;
            }
            case ControlType::TextBox: {
                auto* e = new QLineEdit;
                e->setFont(toQFont(c.font));
                e->setFrame(c.framed);
                paint(e, c.background, c.foreground);
                QObject::connect(e, &QLineEdit::textEdited, dlg, [&view, i](const QString& text) {
                    if (view.syncing) return;
                    view.screen->setText(view.screen->controls()[i].name, text.toStdString());
                });
                w = e;
                break;
            }
            case ControlType::Button: {
                auto* b = new QPushButton(toQString(c.caption));
                b->setObjectName(name);
                b->setFont(toQFont(c.font));
                b->setAccessibleName(spoken(c));
                QObject::connect(b, &QPushButton::clicked, dlg, [this, &view, i] {
                    Screen& s = *view.screen;
                    if (!s.shown()) return;  // a late click on a screen already gone
                    s.press(s.controls()[i].name);
                    sync(view);
                });
                view.widgets[i] = b;
                switch (c.place) {
                    case Place::Corner:
                        b->setAutoDefault(false);
                        b->setFont(toQFont(Font{Face::System, 8.4, true}));
                        top->addWidget(b, 0, Qt::AlignTop);
                        break;
                    case Place::Band:
                        if (!bandRow) bandRow = new QHBoxLayout;
                        b->setMinimumSize(110, 30);
                        bandRow->addWidget(b);
                        break;
                    default:
                        if (c.large)
                            b->setMinimumSize(150, 44);
                        else
                            b->setMinimumSize(110, 32);
                        rowButtons.push_back(b);
                        break;
                }
                continue;
            }
            case ControlType::Panel:
            case ControlType::Frame: {
                QWidget* box;
                if (c.type == ControlType::Frame) {
                    auto* g = new QGroupBox;
                    g->setFont(toQFont(c.font));
                    box = g;
                } else {
                    auto* f = new QFrame;
                    f->setFrameShape(QFrame::NoFrame);
                    box = f;
                }
                paint(box, c.background, c.foreground);
                Holder& h = holders[c.name];
                const int n = childCount(c.name);
                if (c.columns > 1) {
                    h.grid = new QGridLayout(box);
                    h.rows = (n + c.columns - 1) / c.columns;
                    h.layout = h.grid;
                } else {
                    auto* v = new QVBoxLayout(box);
                    v->setSpacing(2);
                    h.layout = v;
                }
                h.layout->setContentsMargins(8, 6, 8, 6);
                w = box;
                break;
            }
            case ControlType::Line: {
                auto* holder = new QWidget;
                auto* lay = new QHBoxLayout(holder);
                lay->setContentsMargins(0, 0, 0, 0);
                holders[c.name].layout = lay;
                w = holder;
                break;
            }
        }
        w->setObjectName(name);
        if (!c.caption.empty() || !c.accessibleName.empty()) w->setAccessibleName(spoken(c));
        if (c.keepsSpace) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
        }
        view.widgets[i] = w;
        if (c.place == Place::Hint) {
            if (auto* l = qobject_cast<QLabel*>(w)) l->setWordWrap(false);
            top->insertWidget(top->count() - 1, w, 0, Qt::AlignBottom);
        } else if (c.place == Place::Foot) {
            foot->addWidget(w);
        } else {
            addTo(c, w);
        }
    }

    // In a row of controls side by side, the last one takes the room that is left.
    for (auto& [name, holder] : holders) {
        auto* row = qobject_cast<QHBoxLayout*>(holder.layout);
        if (row && row->count() > 0) row->setStretch(row->count() - 1, 1);
    }

    // Answer buttons: a single one centred, several spread from left to right.
    if (!rowButtons.empty()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        if (rowButtons.size() == 1) row->addStretch(1);
        for (std::size_t k = 0; k < rowButtons.size(); ++k) {
            if (k > 0) row->addStretch(1);
            row->addWidget(rowButtons[k]);
        }
        if (rowButtons.size() == 1) {
            row->addStretch(1);
            rowButtons.front()->setDefault(true);
        }
        content->addLayout(row);
    }
    content->addLayout(foot);
    if (bandRow) {
        auto* band = new QFrame;
        band->setObjectName(QStringLiteral("band"));
        paint(band, screen.band, colour::black);
        bandRow->setContentsMargins(14, 8, 14, 8);
        band->setLayout(bandRow);
        if (bandRow->count() == 1) {
            bandRow->insertStretch(0, 1);
            bandRow->addStretch(1);
        } else {
            for (int k = bandRow->count() - 1; k > 0; --k) bandRow->insertStretch(k, 1);
        }
        root->addWidget(band);
    }

    // Tab order from top to bottom: the corner button, the body in its order, the answer
    // buttons, the band. The first control of the body, or the first answer button,
    // takes the focus, never Back, so that Enter cannot go back by accident.
    std::vector<QWidget*> order;
    QWidget* first = nullptr;
    auto focusable = [](QWidget* w) -> QWidget* {
        if (!w) return nullptr;
        if (auto* box = w->findChild<QAbstractButton*>()) return box;
        return (w->focusPolicy() & Qt::TabFocus) ? w : nullptr;
    };
    for (Place place : {Place::Corner, Place::Flow, Place::Row, Place::Band}) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            const bool inPlace = c.type == ControlType::Button ? c.place == place
                                                                : place == Place::Flow && c.place == Place::Flow;
            if (!inPlace) continue;
            QWidget* w = focusable(view.widgets[i]);
            if (!w) continue;
            order.push_back(w);
            if (!first && place != Place::Corner) first = w;
        }
    }
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
    view.firstFocus = first;

    // Qt posts every new widget a polish request, and a push button answers its own by
    // asking its row's layout again. Answered in the showing's event loop, after the
    // dialog was laid out, that lays the dialog out a second time after its first paint,
    // or at its next showing when it was closed at once. Answer them before the layout.
    QCoreApplication::sendPostedEvents(dlg, QEvent::PolishRequest);
    for (QWidget* w : dlg->findChildren<QWidget*>()) QCoreApplication::sendPostedEvents(w, QEvent::PolishRequest);
}

namespace {

char flags(const Control& c) { return static_cast<char>(c.visible + 2 * c.enabled + 4 * c.checked); }

// Whether the widgets still show what the record holds, as of the last sync: compared in
// place, so that an unchanged screen costs no copying of its texts.
bool unchanged(const Screen& screen, const std::vector<std::pair<std::string, char>>& shown) {
    const auto& controls = screen.controls();
    if (shown.size() != controls.size()) return false;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (shown[i].second != flags(controls[i]) || shown[i].first != controls[i].caption) return false;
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

}  // namespace

void QtHost::sync(View& view) {
    Screen& screen = *view.screen;
    std::string focus = screen.takeFocusRequest();
    const bool same = unchanged(screen, view.shown);
    if (focus.empty() && same) return;
    const bool refit = !same && reshapes(screen, view.shown);
    view.syncing = true;
    if (!same) update(view);
    if (!focus.empty()) {
        if (Control* c = screen.find(focus)) {
            const auto i = static_cast<std::size_t>(c - &screen.controls().front());
            if (QWidget* w = view.widgets[i]) w->setFocus(Qt::OtherFocusReason);
        }
    }
    view.syncing = false;
    if (refit) fit(view);
}

void QtHost::update(View& view) {
    Screen& screen = *view.screen;
    view.shown.clear();
    for (const Control& c : screen.controls()) view.shown.emplace_back(c.caption, flags(c));
    const auto& controls = screen.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        QWidget* w = view.widgets[i];
        if (!w) continue;
        w->setVisible(c.visible);
        w->setEnabled(c.enabled);
        switch (c.type) {
            case ControlType::Label: {
                auto* l = static_cast<QLabel*>(w);
                const QString text = toQString(displayText(c.caption));
                if (l->text() != text) l->setText(text);
                l->setAccessibleName(spoken(c));
                break;
            }
            case ControlType::CheckBox:
            case ControlType::Option: {
                auto* box = w->findChild<QAbstractButton*>(toQString(c.name));
                if (box) {
                    box->setChecked(c.checked);
                    box->setEnabled(c.enabled);
                    box->setAccessibleName(spoken(c));
                }
                if (QLabel* l = view.labels[i]) {
                    const QString text = toQString(displayText(c.caption));
                    if (l->text() != text) l->setText(text);
                    l->setEnabled(c.enabled);
                }
                break;
            }
            case ControlType::TextBox: {
                auto* e = static_cast<QLineEdit*>(w);
                const QString text = toQString(c.caption);
                if (e->text() != text) e->setText(text);
                break;
            }
            case ControlType::Button: {
                auto* b = static_cast<QPushButton*>(w);
                const QString text = toQString(c.caption);
                if (b->text() != text) b->setText(text);
                b->setAccessibleName(spoken(c));
                break;
            }
            case ControlType::Frame:
                static_cast<QGroupBox*>(w)->setTitle(toQString(c.caption));
                break;
            case ControlType::Panel:
            case ControlType::Line:
                break;
        }
    }
}

void QtHost::fit(View& view) {
    Screen& screen = *view.screen;
    QDialog* dlg = view.dialog;
    QLayout* layout = dlg->layout();
    // Rows with layouts of their own (the band, a box with its caption) settle first,
    // innermost first: a row settling at its showing would unsettle the dialog again.
    const auto children = dlg->findChildren<QWidget*>();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QLayout* own = (*it)->layout()) own->activate();
    layout->activate();
    const int width = std::max(screen.width, layout->totalMinimumSize().width());
    int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                             : layout->totalSizeHint().height();
    height = std::max(height, layout->totalMinimumSize().height());
    if (screen.border == Border::Fixed) {
        dlg->setFixedSize(width, height);
    } else {
        // A resizable window opens at its own size; later it only grows to fit new texts.
        dlg->setMinimumSize(layout->totalMinimumSize());
        if (!view.sized) {
            view.sized = true;
            dlg->resize(width, height);
        } else if (dlg->height() < height) {
            dlg->resize(dlg->width(), layout->hasHeightForWidth() ? layout->totalHeightForWidth(dlg->width()) : height);
        }
    }
}

namespace {

// Qt 6.4 connects a window's focusObjectChanged to the application each time the window
// is activated, and a dialog hidden from its own handler with another shown on top (a
// verdict over its question) is activated late, after it has hidden; the matching
// disconnect never comes, so one connection piles up per showing, and memory and signal
// time grow with every name. Leave exactly what Qt means to have: one connection for the
// focus window, none for any other.
void settleFocusConnections(QWidget* dialog) {
    struct Methods {
        QMetaMethod signal, slot;
        bool found = false;
    };
    static const Methods methods = [] {
        Methods m;
        const int slot = qApp ? qApp->metaObject()->indexOfSlot("_q_updateFocusObject(QObject*)") : -1;
        const int signal = QWindow::staticMetaObject.indexOfSignal("focusObjectChanged(QObject*)");
        if (slot >= 0 && signal >= 0) {
            m.slot = qApp->metaObject()->method(slot);
            m.signal = QWindow::staticMetaObject.method(signal);
            m.found = true;
        }
        return m;
    }();
    QWindow* window = dialog->windowHandle();
    if (!methods.found || !window) return;
    QObject::disconnect(window, methods.signal, qApp, methods.slot);
    if (QGuiApplication::focusWindow() == window) QObject::connect(window, methods.signal, qApp, methods.slot);
}

}  // namespace

void QtHost::runModal(Screen& screen) {
    View& view = viewFor(screen);
    sync(view);
    if (!view.placed) {
        view.placed = true;
        QScreen* display = QGuiApplication::primaryScreen();
        const QRect area = display ? display->availableGeometry() : QRect(0, 0, 1024, 768);
        const QSize size = view.dialog->size();
        if (screen.placement == Placement::Centred) {
            view.dialog->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        } else if (screen.placement == Placement::Fixed) {
            const int x = std::clamp(area.left() + screen.left, area.left(),
                                     std::max(area.left(), area.right() - size.width()));
            const int y = std::clamp(area.top() + screen.top, area.top(),
                                     std::max(area.top(), area.bottom() - size.height()));
            view.dialog->move(x, y);
        }
    }
    if (view.firstFocus && !view.dialog->focusWidget() && view.firstFocus->isVisibleTo(view.dialog))
        view.firstFocus->setFocus(Qt::OtherFocusReason);
    // Late activations reach the dialogs whose showings ended since the last time here.
    for (QDialog* shownBefore : endedShowings_) settleFocusConnections(shownBefore);
    endedShowings_.clear();
    ++showings_;
    view.dialog->exec();
    endedShowings_.push_back(view.dialog);
}

QDialog* QtHost::layOut(Screen& screen) {
    View& view = viewFor(screen);
    sync(view);
    return view.dialog;
}

QImage QtHost::picture(Screen& screen) {
    QDialog* dlg = layOut(screen);
    dlg->setAttribute(Qt::WA_DontShowOnScreen, true);
    dlg->show();
    QImage image = dlg->grab().toImage();
    dlg->hide();
    dlg->setAttribute(Qt::WA_DontShowOnScreen, false);
    return image;
}

// Hiding ends the dialog's exec() as done() would, but keeps its native window: done()
// closes the window, so every showing would build a new one, and the platform keeps
// bookkeeping for each window it has flushed.
void QtHost::hideScreen(Screen& screen) {
    if (auto& view = views_[static_cast<std::size_t>(screen.id())]; view) view->dialog->hide();
}

void QtHost::refresh(Screen& screen) {
    if (auto& view = views_[static_cast<std::size_t>(screen.id())]; view) sync(*view);
}

void QtHost::endProgram() {
    ended_ = true;
    for (auto& view : views_)
        if (view && view->dialog->isVisible()) view->dialog->hide();
}

void QtHost::message(const std::string& text) {
    if (ended_) return;
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Brelin"));
    box.setText(toQString(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setObjectName(QStringLiteral("messageBox"));
    ++showings_;
    box.exec();
}

}  // namespace brelin
