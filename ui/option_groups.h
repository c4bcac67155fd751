#pragma once

class QAbstractButton;
class QButtonGroup;

namespace brelin {

// How the keyboard moves through a group of option buttons, as in option groups
// elsewhere: Tab enters and leaves the group at its selected option, and the arrow keys
// go from option to option in the order a reader reads them (down the first column, then
// down the next), round from the last to the first, selecting as they go.

// Lets the arrow keys move through the group in its buttons' order.
void moveThroughInReadingOrder(QButtonGroup* group);

// Makes the selected option the group's one Tab stop (the first available one when none is
// selected). Run again whenever the selection may have changed.
void stopAtSelectedOption(QButtonGroup* group);

// The option where the focus enters the group: the selected one, else the first available.
QAbstractButton* entryOption(const QButtonGroup* group);

}  // namespace brelin
