#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "qt_driver.h"
#include "variants.h"

namespace brelin::test {
namespace {

QRect inDialog(QWidget* w, QDialog* dlg) { return QRect(w->mapTo(dlg, QPoint(0, 0)), w->size()); }

// The widget that stands for a control on the screen: a box's holder with its caption.
QWidget* standIn(QDialog* dlg, const Control& c) {
    QWidget* w = dlg->findChild<QWidget*>(QString::fromStdString(c.name));
    if (w && (c.type == ControlType::CheckBox || c.type == ControlType::Option)) return w->parentWidget();
    return w;
}

std::string problems(QDialog* dlg, const Screen& screen) {
    std::string found;
    const QRect whole = dlg->rect();
    std::vector<std::pair<std::string, QRect>> leaves;
    for (const Control& c : screen.controls()) {
        QWidget* w = standIn(dlg, c);
        if (!w || !w->isVisibleTo(dlg)) continue;
        const QRect r = inDialog(w, dlg);
        if (!whole.contains(r)) found += c.name + " reaches outside the window; ";
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->heightForWidth(l->width()) > l->height() || l->minimumSizeHint().width() > l->width())
                found += c.name + " is clipped; ";
        }
        if (c.type == ControlType::CheckBox || c.type == ControlType::Option) {
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->heightForWidth(l->width()) > l->height()) found += c.name + "'s caption is clipped; ";
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->sizeHint().width() > b->width() || b->sizeHint().height() > b->height())
                found += c.name + " is too small for its caption; ";
        }
        if (c.type != ControlType::Panel && c.type != ControlType::Frame && c.type != ControlType::Line)
            leaves.emplace_back(c.name, r);
    }
    for (std::size_t i = 0; i < leaves.size(); ++i)
        for (std::size_t j = i + 1; j < leaves.size(); ++j)
            if (leaves[i].second.intersects(leaves[j].second))
                found += leaves[i].first + " overlaps " + leaves[j].first + "; ";
    return found;
}

TEST(Layout, EveryScreenInEveryLookShowsItsWholeText) {
    UiProgram p;
    const auto variants = tools::screenVariants(p.context);
    ASSERT_GT(variants.size(), kScreenCount);
    for (const auto& v : variants) {
        tools::apply(p.context, v);
        Screen& screen = p.context.screen(v.id);
        QDialog* dlg = p.host.layOut(screen);
        dlg->setAttribute(Qt::WA_DontShowOnScreen, true);
        dlg->show();
        EXPECT_EQ(problems(dlg, screen), "") << screen.name() << " (" << v.label << ")";
        dlg->hide();
        dlg->setAttribute(Qt::WA_DontShowOnScreen, false);
    }
}

// The host's labels work out their sizes without QLabel's repeated layouts; for every
// label of every screen in every look, the sizes must be QLabel's own, to the pixel.
TEST(Layout, LabelsSizeThemselvesExactlyAsQLabelWould) {
    UiProgram p;
    int compared = 0;
    for (const auto& v : tools::screenVariants(p.context)) {
        tools::apply(p.context, v);
        QDialog* dlg = p.host.layOut(p.context.screen(v.id));
        for (QLabel* l : dlg->findChildren<QLabel*>()) {
            QLabel plain;
            plain.setTextFormat(l->textFormat());
            plain.setText(l->text());
            plain.setFont(l->font());
            plain.setWordWrap(l->wordWrap());
            plain.setAlignment(l->alignment());
            plain.setContentsMargins(l->contentsMargins());
            plain.setMargin(l->margin());
            plain.setIndent(l->indent());
            plain.setMinimumSize(l->minimumSize());
            plain.setMaximumSize(l->maximumSize());
            const std::string where = std::string(p.context.screen(v.id).name()) + " (" + v.label + ") " +
                                      l->objectName().toStdString() + ": " + l->text().left(40).toStdString();
            ASSERT_EQ(l->sizeHint(), plain.sizeHint()) << where;
            ASSERT_EQ(l->minimumSizeHint(), plain.minimumSizeHint()) << where;
            for (int width : {0, 1, 37, 80, 150, 233, 300, 411, 520, 640, 2000, l->width()})
                ASSERT_EQ(l->heightForWidth(width), plain.heightForWidth(width)) << where << " at " << width;
            ++compared;
        }
    }
    EXPECT_GT(compared, 300);
}

}  // namespace
}  // namespace brelin::test
