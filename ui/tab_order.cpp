#include "tab_order.h"

#include <QAbstractButton>
#include <QWidget>

namespace brelin {

// From top to bottom: the corner button, the body in its order, the answer buttons, the
// band.
void setTabOrder(const Screen& screen, const std::vector<QWidget*>& widgets,
                 const std::vector<QAbstractButton*>& boxes) {
    const auto& controls = screen.controls();
    std::vector<QWidget*> order;
    for (Place place : {Place::Corner, Place::Flow, Place::Row, Place::Band}) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            const bool inPlace = c.type == ControlType::Button
                                     ? c.place == place
                                     : place == Place::Flow && c.place == Place::Flow;
            if (!inPlace) continue;
            QWidget* w = boxes[i] ? boxes[i] : widgets[i];
            if (w && (w->focusPolicy() & Qt::TabFocus)) order.push_back(w);
        }
    }
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
}

}  // namespace brelin
