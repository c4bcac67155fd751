#pragma once

#include <vector>

#include "screen.h"

class QAbstractButton;
class QLabel;
class QWidget;

namespace brelin {

class ScreenDialog;

// The widgets of a screen's dialog, control by control in the record's order.
struct DialogParts {
    ScreenDialog* dialog = nullptr;
    std::vector<QWidget*> widgets;        // the widget that draws the control
    std::vector<QAbstractButton*> boxes;  // the same, for a tick box or option button
    std::vector<QLabel*> captions;        // the caption beside a box
    std::vector<int> captionRooms;        // how wide a caption may be before it wraps
};

// Builds the dialog that draws a screen: a maker for each type of control, the row of
// answer buttons, the band across the foot and the tab order. The widgets are not yet
// bound to the record and show nothing of its changing state.
DialogParts buildDialog(const Screen& screen);

}  // namespace brelin
