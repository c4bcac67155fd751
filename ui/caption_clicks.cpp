#include "caption_clicks.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace brelin {

bool CaptionClicks::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            break;
        default:
            return false;
    }
    auto* caption = qobject_cast<QLabel*>(watched);
    auto* box = caption ? qobject_cast<QAbstractButton*>(caption->buddy()) : nullptr;
    if (!box) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const bool over = caption->rect().contains(mouse->position().toPoint());
    const QPointF at =
        over ? QPointF(box->rect().center()) : QPointF(-box->width(), -box->height());
    QMouseEvent forwarded(mouse->type(), at, box->mapToGlobal(at), mouse->button(),
                          mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
    QCoreApplication::sendEvent(box, &forwarded);
    return true;
}

}  // namespace brelin
