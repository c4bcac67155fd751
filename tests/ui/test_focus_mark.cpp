#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <cmath>
#include <string>

#include "every_look.h"
#include "focus_mark.h"
#include "qt_driver.h"

namespace brelin::test {
namespace {

// Contrast of two colours as the web's accessibility guidelines reckon it.
double contrast(QRgb a, QRgb b) {
    auto luminance = [](QRgb c) {
        auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every control that takes the focus, on every screen in every look: with the focus it is
// ringed, on each side, by pixels that stand at least 3:1 from what is there without the
// focus. So a keyboard user sees where the focus is, on a tick box or an option whose caption
// is a label apart, and on the default button, which wears its own mark either way.
TEST(FocusMark, EveryControlWithTheFocusIsMarkedPlainly) {
    UiProgram p;
    int controls = 0;
    forEveryLook(p, [&](Screen&, QDialog* dlg, const tools::Variant&) {
        QApplication::setActiveWindow(dlg);
        ASSERT_EQ(QApplication::activeWindow(), dlg);
        if (QWidget* f = dlg->focusWidget()) f->clearFocus();
        const QImage without = dlg->grab().toImage();
        const double ratio = without.devicePixelRatio();
        for (QWidget* w : dlg->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(dlg) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            w->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(w->hasFocus()) << w->objectName().toStdString();
            const QImage with = dlg->grab().toImage();
            const QRect r(w->mapTo(dlg, QPoint(0, 0)), w->size());
            // The middle of each side, two pixels out from the control or, where it fills
            // what holds it, three in.
            const int out = FocusMarks::ringPlace(w) == Ring::Around ? 2 : -3;
            const QRect ring = r.adjusted(-out, -out, out, out);
            const QPoint sides[] = {{ring.center().x(), ring.top()},
                                    {ring.center().x(), ring.bottom()},
                                    {ring.left(), ring.center().y()},
                                    {ring.right(), ring.center().y()}};
            for (const QPoint& side : sides) {
                const QPoint at(std::lround(side.x() * ratio), std::lround(side.y() * ratio));
                if (!with.rect().contains(at)) continue;
                const double c = contrast(with.pixel(at), without.pixel(at));
                EXPECT_GE(c, 3.0) << w->objectName().toStdString() << " at " << side.x() << ","
                                  << side.y() << ": " << c << ":1";
            }
            ++controls;
            w->clearFocus();
        }
    });
    EXPECT_GT(controls, 200);
}

}  // namespace
}  // namespace brelin::test
