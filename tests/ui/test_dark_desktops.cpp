#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <cmath>
#include <map>

#include "desktop_looks.h"
#include "every_look.h"
#include "qt_driver.h"
#include "screen_style.h"

namespace brelin::test {
namespace {

double luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of a rectangle of the picture has: the ground a text or mark stands on.
QRgb ground(const QImage& picture, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect r = area.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb most = 0;
    int n = -1;
    for (const auto& [colour, count] : counts)
        if (count > n) most = colour, n = count;
    return most;
}

// How far the most different pixel of a rectangle stands out from a colour.
double strongest(const QImage& picture, const QRect& area, QRgb against) {
    double best = 1;
    const QRect r = area.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, contrast(picture.pixel(x, y), against));
    return best;
}

QRect inDialog(QWidget* w, QWidget* dlg, QRect r) {
    return r.translated(w->mapTo(dlg, QPoint()));
}

// The indicator of a tick box or option button, where the style draws it.
QRect indicator(QAbstractButton* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.rect = box->rect();
    const bool check = qobject_cast<QCheckBox*>(box) != nullptr;
    return box->style()->subElementRect(
        check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, box);
}

// What is hard to read on one screen: each problem with the contrast it has.
std::string illegible(QDialog* dlg) {
    const QImage picture = dlg->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = picture.width() / qreal(dlg->width());
    auto px = [&](QRect r) { return QRect((r.topLeft() * scale), r.size() * scale); };
    std::string found;
    auto add = [&](QWidget* w, const char* what, double ratio) {
        found += w->objectName().toStdString() + " " + what + " " + std::to_string(ratio) + "; ";
    };
    for (QAbstractButton* box : dlg->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QPushButton*>(box) || !box->isVisibleTo(dlg)) continue;
        const QRect mark = px(inDialog(box, dlg, indicator(box)));
        // The ground round the indicator: the row it stands in, beside it.
        const QRect beside = px(inDialog(box, dlg, box->rect()).adjusted(-3, 0, 0, 0))
                                 .intersected(QRect(0, 0, mark.left() - 1, picture.height()));
        const QRgb around = beside.isEmpty() ? ground(picture, mark.adjusted(-4, -4, 4, 4))
                                             : ground(picture, beside);
        // The box's inside is light, as its ground is: no black square on white.
        const QRgb inside = picture.pixel(mark.center());
        if (!box->isChecked() && luminance(inside) < 0.45)
            add(box, "is dark inside", luminance(inside));
        // Its outline or its mark shows against its ground.
        const double outline = strongest(picture, mark, around);
        if (outline < (box->isEnabled() ? 1.5 : 1.3))
            add(box, "does not stand out from its ground", outline);
        if (box->isChecked()) {
            const double tick = strongest(picture, mark.adjusted(2, 2, -2, -2), inside);
            if (tick < 3) add(box, "has a faint mark", tick);
        }
    }
    // Texts in the desktop's colours: the buttons' captions, and what cannot be used, in
    // grey. Other texts are in the record's own colours.
    std::vector<QWidget*> texts;
    for (QLabel* l : dlg->findChildren<QLabel*>())
        if (l->isVisibleTo(dlg) && !l->isEnabled() && !l->text().trimmed().isEmpty())
            texts.push_back(l);
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
        if (b->isVisibleTo(dlg)) texts.push_back(b);
    for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
        if (e->isVisibleTo(dlg)) {
            const QRgb base = ground(picture, px(inDialog(e, dlg, e->rect())));
            if (luminance(base) < 0.45) add(e, "has a dark box", luminance(base));
        }
    for (QWidget* w : texts) {
        const QRect area = px(inDialog(w, dlg, w->rect())).adjusted(2, 2, -2, -2);
        const QRgb under = ground(picture, area);
        const double ratio = strongest(picture, area, under);
        // Grey on its ground for what cannot be used; dark on light for everything else.
        const double needed = w->isEnabled() ? 4.5 : 2.5;
        if (ratio < needed) add(w, w->isEnabled() ? "is faint" : "is faint while disabled", ratio);
        if (qobject_cast<QPushButton*>(w) && luminance(under) < 0.45)
            add(w, "has a dark face", luminance(under));
    }
    return found;
}

// Under every dark desktop look the machine has, every tick box, option, button, caption
// (also a disabled one) and text box on a screen's fixed ground stays legible.
TEST(DarkDesktops, EveryControlOnAFixedGroundKeepsItsContrast) {
    const auto looks = tools::darkDesktopLooks();
    ASSERT_FALSE(looks.empty());
    const QString styleBefore = QApplication::style()->name();
    const QPalette paletteBefore = QApplication::palette();
    int disabledSeen = 0;
    for (const auto& look : looks) {
        // The desktop's look first, then what the program sets at start-up.
        tools::wearLook(look);
        useScreenStyle();
        UiProgram p;
        forEveryLook(p, [&](Screen& screen, QDialog* dlg, const tools::Variant& v) {
            for (QWidget* w : dlg->findChildren<QWidget*>())
                disabledSeen += !w->isEnabled() && w->isVisibleTo(dlg);
            EXPECT_EQ(illegible(dlg), "")
                << look.name.toStdString() << ": " << screen.name() << " (" << v.label << ")";
        });
    }
    QApplication::setStyle(styleBefore);
    QApplication::setPalette(paletteBefore);
    EXPECT_GT(disabledSeen, 0) << "no disabled control was looked at";
}

}  // namespace
}  // namespace brelin::test
