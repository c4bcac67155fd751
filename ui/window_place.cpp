#include "window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace brelin {

namespace {

QMargins lastFrame;  // what the window manager drew round the last window it framed

// Along one axis: a place up to the middle of the reference screen keeps its distance from
// the near edge on any screen; one beyond the middle stands for the far part of the screen
// and keeps its share of the room, so that it stays as far towards the far edge.
int along(int place, int reference, int room) {
    if (reference <= 0 || 2 * place <= reference) return place;
    return static_cast<int>(static_cast<long long>(place) * room / reference);
}

}  // namespace

std::optional<QPoint> framePlace(Placement placement, QPoint reference, QSize frame, QRect room) {
    switch (placement) {
        case Placement::Centred:
            // A frame larger than the room keeps its title bar and left edge on it.
            return QPoint(room.left() + std::max(0, (room.width() - frame.width()) / 2),
                          room.top() + std::max(0, (room.height() - frame.height()) / 2));
        case Placement::Fixed: {
            const int x = room.left() + along(reference.x(), kPlaceReference.width(), room.width());
            const int y =
                room.top() + along(reference.y(), kPlaceReference.height(), room.height());
            // Wholly on the room where it fits; a frame larger than the room keeps its
            // title bar on it.
            return QPoint(
                std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
                std::clamp(y, room.top(),
                           std::max(room.top(), room.bottom() + 1 - frame.height())));
        }
        case Placement::SystemDefault:
            break;
    }
    return std::nullopt;
}

QMargins frameOf(QWidget* window) {
    if (QWindow* handle = window->windowHandle(); handle && window->isVisible()) {
        const QMargins m = handle->frameMargins();
        if (!m.isNull()) lastFrame = m;
    }
    return lastFrame;
}

void placeWindow(QWidget* window, Placement placement, QPoint reference) {
    // The screen the window was last shown on, else the primary one.
    QScreen* display = window->windowHandle() && window->windowHandle()->screen()
                           ? window->windowHandle()->screen()
                           : QGuiApplication::primaryScreen();
    if (!display) return;
    const QMargins frame = frameOf(window);
    const QSize outer = window->size().grownBy(frame);
    const std::optional<QPoint> at =
        framePlace(placement, reference, outer, display->availableGeometry());
    if (!at) return;
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        // Not yet made: Qt takes the position as that of the frame, and asks the window
        // manager to put the frame there.
        window->move(*at);
        return;
    }
    // Made: Qt takes the position as that of the frame as far as it knows the frame, which
    // is nothing before the window was first shown, and asks for the client area at the
    // result. Ask for the client area inside the frame the window manager will draw.
    const QPoint client = *at + QPoint(frame.left(), frame.top());
    window->move(client - (window->geometry().topLeft() - window->pos()));
}

}  // namespace brelin
