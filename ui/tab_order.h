#pragma once

#include <vector>

#include "screen.h"

class QAbstractButton;
class QWidget;

namespace brelin {

// Sets a dialog's tab order from its screen's controls, given the widget of each control
// (and, for a box, the box itself). Where the keyboard starts is the told screen's.
void setTabOrder(const Screen& screen, const std::vector<QWidget*>& widgets,
                 const std::vector<QAbstractButton*>& boxes);

}  // namespace brelin
