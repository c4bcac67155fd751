#include "control_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <limits>

#include "accessibility.h"
#include "screen_style.h"

namespace brelin {

namespace {

// A command button whose access key presses it at once, as Return presses the default
// button, and not at the end of Qt's animated press some 100 ms later: whatever the hand
// did in that time went to the screen still up, which then answered twice or answered a
// question already gone. A key presses only a button of the window in front; a screen
// beneath its verdict, help screen or message is not the one being asked.
class CommandButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Shortcut) {
            const auto* shortcut = static_cast<QShortcutEvent*>(event);
            if (!shortcut->isAmbiguous() && shortcut->key() == this->shortcut()) {
                const QWidget* front = QApplication::activeModalWidget();
                if (!front || front == window()) click();
                return true;
            }
        }
        return QPushButton::event(event);
    }
};

}  // namespace

QLabel* makeLabel(const Control& c, ToldKind told) {
    QLabel* l = told == ToldKind::BoxCaption         ? new BoxCaption
                : told == ToldKind::ReferenceCaption ? static_cast<QLabel*>(new ReferenceCaption)
                                                     : new ScreenText;
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setFont(toQFont(c.font));
    l->setAlignment((c.align == Align::Centre  ? Qt::AlignHCenter
                     : c.align == Align::Right ? Qt::AlignRight
                                               : Qt::AlignLeft) |
                    Qt::AlignTop);
    // On a ground of its own straight on the window, the text keeps off the ground's edges.
    const int side = c.background && c.container.empty() ? 6 : 0;
    l->setContentsMargins(c.indent + side, c.background ? 2 : 0, side, c.background ? 2 : 0);
    if (c.narrowWidth > 0) l->setMaximumWidth(c.indent + c.narrowWidth);
    paint(l, c.background, c.foreground);
    return l;
}

QAbstractButton* makeBox(const Control& c) {
    QAbstractButton* box;
    if (c.type == ControlType::CheckBox)
        box = new TickBox;
    else
        box = new QRadioButton;
    box->setObjectName(toQString(c.name));
    paint(box, c.background, c.foreground);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Disabled, QPalette::Base,
                 disabledGround());  // a box that won't tick looks it
    box->setPalette(pal);
    if (c.caption.empty() && c.type == ControlType::CheckBox) {
        // A bare box takes only its own room, beside whatever follows it.
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    return box;
}

QLabel* makeCaption(const Control& c, QAbstractButton* box, QObject* clicks) {
    auto* l = new BoxCaption;
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setFont(toQFont(c.font));
    l->setBuddy(box);
    l->installEventFilter(clicks);
    paint(l, c.background, c.foreground);
    return l;
}

QLineEdit* makeTextBox(const Control& c) {
    auto* e = new TextBox;
    // A box takes its text whole, however long: cut at Qt's usual 32,767 characters, a
    // long paste would be read as the year that its first part happens to make.
    e->setMaxLength(std::numeric_limits<int>::max());
    e->setFont(toQFont(c.font));
    e->setFrame(c.framed);
    paint(e, c.background, c.foreground);
    return e;
}

QPushButton* makeButton(const Control& c) {
    auto* b = new CommandButton(toQString(c.caption));
    b->setObjectName(toQString(c.name));
    b->setFont(toQFont(c.font));
    switch (c.place) {
        case Place::Corner:
            b->setAutoDefault(false);
            b->setFont(toQFont(Font{Face::System, 8.4, true}));
            break;
        case Place::Band:
            b->setMinimumSize(110, 30);
            break;
        default:
            if (c.large)
                b->setMinimumSize(150, 44);
            else
                b->setMinimumSize(110, 32);
            break;
    }
    return b;
}

QWidget* makeContainer(const Control& c) {
    QWidget* box;
    if (c.type == ControlType::Frame) {
        auto* g = new FrameBox;
        g->setFont(toQFont(c.font));
        box = g;
    } else {
        auto* f = new Backdrop;
        f->setFrameShape(QFrame::NoFrame);
        box = f;
    }
    paint(box, c.background, c.foreground);
    return box;
}

QWidget* makeLine() {
    auto* line = new Backdrop;
    line->setFrameShape(QFrame::NoFrame);
    return line;
}

}  // namespace brelin
