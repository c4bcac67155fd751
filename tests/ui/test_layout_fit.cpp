/*
 * Measures laid-out dialogs for text that does not fit and controls that collide. The test hands
 * each screen and look from forEveryLook to problems(), which matches the screen's controls to
 * widgets by object name and gathers every complaint into one string, so a single failure lists
 * all that is wrong with that dialog.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "every_look.h"
#include "qt_driver.h"

namespace brelin::test {
namespace {

QRect inDialog(QWidget* w, QDialog* dlg) {
    return QRect(w->mapTo(dlg, QPoint(0, 0)), w->size());
}

// Where a control stands in the dialog: a box together with its caption.
QRect areaOf(QDialog* dlg, QWidget* w) {
    QRect r = inDialog(w, dlg);
    // The cast gives null for anything but a button, so other widgets normally keep their own
    // rectangle. A 13x13 box at (10,10) with a 100x17 caption at (30,8) becomes 120x17 at (10,8).
    if (QLabel* caption = captionIfAny(qobject_cast<QAbstractButton*>(w)))
        r = r.united(inDialog(caption, dlg));
    return r;
}

std::string problems(QDialog* dlg, const Screen& screen) {
    std::string found;
    const QRect whole = dlg->rect();
    std::vector<std::pair<std::string, QRect>> leaves;
    for (const Control& c : screen.controls()) {
        QWidget* w = dlg->findChild<QWidget*>(QString::fromStdString(c.name));
        if (!w) {
            found += c.name + " has no widget; ";
            continue;
        }
        // Hidden controls take no part in the bounds, clipping or overlap checks.
        if (!w->isVisibleTo(dlg)) continue;
        const QRect r = areaOf(dlg, w);
        if (!whole.contains(r)) found += c.name + " reaches outside the window; ";
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // Wrapped text grows taller as it narrows, so the height is asked for at the present
            // width; the minimum width catches text that cannot narrow enough.
            if (l->heightForWidth(l->width()) > l->height() ||
                l->minimumSizeHint().width() > l->width())
                found += c.name + " is clipped; ";
        }
        if (c.type == ControlType::CheckBox || c.type == ControlType::Option) {
            if (QLabel* l = captionIfAny(qobject_cast<QAbstractButton*>(w))) {
                if (l->heightForWidth(l->width()) > l->height() ||
                    l->minimumSizeHint().width() > l->width())
                    found += c.name + "'s caption is clipped; ";
                // The area tested above already includes the caption, so this adds a second
                // message that names the caption as the part outside.
                if (!whole.contains(inDialog(l, dlg)))
                    found += c.name + "'s caption reaches outside the window; ";
            }
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->sizeHint().width() > b->width() || b->sizeHint().height() > b->height())
                found += c.name + " is too small for its caption; ";
        }
        // Panels, frames and lines may lie under or across other controls, so they stay out of the
        // overlap test.
        if (c.type != ControlType::Panel && c.type != ControlType::Frame &&
            c.type != ControlType::Line)
            leaves.emplace_back(c.name, r);
    }
    // Starting j after i compares each pair once. Touching edges pass: a control covering x 0 to 9
    // does not intersect one starting at 10.
    for (std::size_t i = 0; i < leaves.size(); ++i)
        for (std::size_t j = i + 1; j < leaves.size(); ++j)
            if (leaves[i].second.intersects(leaves[j].second))
                found += leaves[i].first + " overlaps " + leaves[j].first + "; ";
    return found;
}

TEST(Layout, EveryScreenInEveryLookShowsItsWholeText) {
    UiProgram p;
    forEveryLook(p, [](Screen& screen, QDialog* dlg, const tools::Variant& v) {
        EXPECT_EQ(problems(dlg, screen), "") << screen.name() << " (" << v.label << ")";
    });
}

}  // namespace
}  // namespace brelin::test
