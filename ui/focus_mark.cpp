#include "focus_mark.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <cmath>

namespace brelin {

namespace {

// The ground a widget stands on: the nearest widget behind it that fills its own.
QColor groundOf(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return widget->palette().color(QPalette::Window);
}

double luminance(const QColor& colour) {
    auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Fills the band `width` pixels wide just inside `outer`.
void fillBand(QPainter& painter, const QRect& outer, int width) {
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.drawRect(QRect(outer.topLeft(), QSize(outer.width(), width)));
    painter.drawRect(QRect(QPoint(outer.left(), inner.bottom() + 1), QSize(outer.width(), width)));
    painter.drawRect(QRect(QPoint(outer.left(), inner.top()), QSize(width, inner.height())));
    painter.drawRect(QRect(QPoint(inner.right() + 1, inner.top()), QSize(width, inner.height())));
}

// Draws the control, then the ring: around it, or just inside its edge where the control
// fills what holds it (which clips whatever a control draws beyond its own rectangle).
class FocusRing : public QGraphicsEffect {
  public:
    FocusRing(QColor colour, Ring where) : colour_(colour), where_(where) {}

    QRectF boundingRectFor(const QRectF& rect) const override {
        const int reach = where_ == Ring::Around ? FocusMarks::kGap + FocusMarks::kWidth : 0;
        return rect.adjusted(-reach, -reach, reach, reach);
    }

  protected:
    void draw(QPainter* painter) override {
        // Drawn as the toolkit's own effects that reach past their control draw: the control
        // on a picture padded to the whole mark, in the device's pixels.
        QPoint offset;
        QPixmap picture = sourcePixmap(Qt::DeviceCoordinates, &offset, PadToEffectiveBoundingRect);
        if (picture.isNull()) return;
        const qreal ratio = picture.devicePixelRatio();
        const QRect own = sourceBoundingRect(Qt::DeviceCoordinates).toAlignedRect();
        {
            QPainter ring(&picture);
            ring.setPen(Qt::NoPen);
            ring.setBrush(colour_);
            // In the picture's own logical pixels, where the control starts at -offset.
            const QRect at =
                QRectF(QPointF(own.topLeft() - offset) / ratio, QSizeF(own.size()) / ratio)
                    .toRect();
            const int gap = FocusMarks::kGap;
            const int width = FocusMarks::kWidth;
            const int out = where_ == Ring::Around ? gap + width : -FocusMarks::kInset;
            fillBand(ring, at.adjusted(-out, -out, out, out), width);
        }
        const QTransform kept = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        painter->drawPixmap(offset, picture);
        painter->setWorldTransform(kept);
    }

  private:
    QColor colour_;
    Ring where_;
};

}  // namespace

FocusMarks::FocusMarks() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, &FocusMarks::moved);
}

Ring FocusMarks::ringPlace(const QWidget* widget) {
    const int reach = kGap + kWidth;
    const QWidget* holder = widget->parentWidget();
    return !holder || holder->rect().contains(
                          widget->geometry().adjusted(-reach, -reach, reach, reach))
               ? Ring::Around
               : Ring::Inside;
}

QColor FocusMarks::ringColour(const QWidget* widget) {
    // Contrast as the web's accessibility guidelines reckon it: against black it is
    // (L + 0.05) / 0.05, against white 1.05 / (L + 0.05); the larger is never below 4.58.
    const QColor behind = ringPlace(widget) == Ring::Around
                              ? groundOf(widget)
                              : widget->palette().color(widget->backgroundRole());
    const double ground = luminance(behind);
    return (ground + 0.05) / 0.05 >= 1.05 / (ground + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

void FocusMarks::moved(QWidget* from, QWidget* to) {
    if (from && dynamic_cast<FocusRing*>(from->graphicsEffect())) from->setGraphicsEffect(nullptr);
    if (to && !to->isWindow() && !to->graphicsEffect())
        to->setGraphicsEffect(new FocusRing(ringColour(to), ringPlace(to)));
}

}  // namespace brelin
