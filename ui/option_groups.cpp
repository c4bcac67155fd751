#include "option_groups.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>

namespace brelin {

namespace {

bool available(const QAbstractButton* b) {
    return b->isEnabled() && b->isVisibleTo(b->window());
}

// Qt moves an option's focus to the nearest option on screen in the arrow's direction,
// so that Down stops at the foot of a column.
class ReadingOrderKeys : public QObject {
  public:
    explicit ReadingOrderKeys(QButtonGroup* group) : QObject(group), group_(group) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        int step = 0;
        switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left:
                step = -1;
                break;
            case Qt::Key_Down:
            case Qt::Key_Right:
                step = 1;
                break;
            default:
                return false;
        }
        const QList<QAbstractButton*> buttons = group_->buttons();
        auto* current = static_cast<QAbstractButton*>(watched);
        const qsizetype at = buttons.indexOf(current);
        const qsizetype n = buttons.size();
        if (at < 0) return false;
        for (qsizetype k = 1; k < n; ++k) {
            QAbstractButton* next = buttons[((at + step * k) % n + n) % n];
            if (!available(next)) continue;
            // As Qt does: the selection goes with the focus when the option left was selected.
            const bool select = current->isChecked();
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (select) next->click();
            break;
        }
        return true;
    }

  private:
    QButtonGroup* group_;
};

}  // namespace

void moveThroughInReadingOrder(QButtonGroup* group) {
    auto* keys = new ReadingOrderKeys(group);
    for (QAbstractButton* b : group->buttons()) b->installEventFilter(keys);
}

QAbstractButton* entryOption(const QButtonGroup* group) {
    if (QAbstractButton* selected = group->checkedButton(); selected && available(selected))
        return selected;
    for (QAbstractButton* b : group->buttons())
        if (available(b)) return b;
    return nullptr;
}

void stopAtSelectedOption(QButtonGroup* group) {
    const QAbstractButton* stop = entryOption(group);
    for (QAbstractButton* b : group->buttons())
        b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace brelin
