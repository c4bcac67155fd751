#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "screen.h"

class QWidget;

namespace brelin {

// Where a screen's window goes, frame included: the window manager's title bar and border
// are part of what the user sees as the window.

// The screen a fixed place is given on. A place in its upper left part keeps its distance
// from the top left corner on any screen; a place beyond its middle keeps its share of the
// screen along that axis: a window towards the lower right stays towards the lower right.
inline constexpr QSize kPlaceReference{1024, 768};

// The top left corner of the frame, for a frame of the given size on the given room.
// Centred: the frame's middle on the room's middle. Fixed: (left, top) on the reference
// screen, carried over to the room as above and kept wholly on it. The system's own place
// is not the host's to choose: none.
std::optional<QPoint> framePlace(Placement placement, QPoint reference, QSize frame, QRect room);

// Puts a top-level window where its screen opens, on the screen it is to show on, at
// every showing. Its frame is taken at the size the window manager last gave any screen's
// frame; until one has been seen, at none.
void placeWindow(QWidget* window, Placement placement, QPoint reference);

// The frame the window manager draws round a shown window, as far as it has said; kept
// for the windows placed after it.
QMargins frameOf(QWidget* window);

}  // namespace brelin
