#include "tab_order.h"

#include <QAbstractButton>
#include <QWidget>

namespace brelin {

// From top to bottom: the corner button, the body in its order, the answer buttons, the
// band. The first control of the body, or the first answer button, takes the focus, never
// Back, so that Enter cannot go back by accident. On a verdict the reference is there to
// be read: the focus starts on the band, at New Name.
QWidget* setTabOrder(const Screen& screen, const std::vector<QWidget*>& widgets,
                     const std::vector<QAbstractButton*>& boxes) {
    const auto& controls = screen.controls();
    std::vector<QWidget*> order;
    QWidget* first = nullptr;
    const Place firstPlace = screen.kind() == ScreenKind::Verdict ? Place::Band : Place::Flow;
    for (Place place : {Place::Corner, Place::Flow, Place::Row, Place::Band}) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            const bool inPlace = c.type == ControlType::Button
                                     ? c.place == place
                                     : place == Place::Flow && c.place == Place::Flow;
            if (!inPlace) continue;
            QWidget* w = boxes[i] ? boxes[i] : widgets[i];
            if (!w || !(w->focusPolicy() & Qt::TabFocus)) continue;
            order.push_back(w);
            if (!first && place != Place::Corner &&
                (place == firstPlace || firstPlace == Place::Flow))
                first = w;
        }
    }
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
    return first;
}

}  // namespace brelin
