// Return on screens with several buttons that take it and no default in their record: the
// button the dialog chooses itself, from where the keyboard is, drawn with the default's
// mark. The page is held to the same rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "qt_driver.h"
#include "return_key.h"
#include "variants.h"

namespace brelin::test {
namespace {

TEST(ReturnKey, PressesTheButtonTheDialogChose) {
    for (const ReturnPress& row : returnPresses()) {
        const std::string screenId(screenName(row.id));
        SCOPED_TRACE(screenId + " from " +
                     (row.from.empty() ? "where the keyboard starts" : row.from));
        UiProgram p;
        const auto variants = tools::screenVariants(p.context);
        for (const auto& v : variants)
            if (v.id == row.id) {
                tools::apply(p.context, v);  // its first look, as the page's gallery shows it
                break;
            }
        Screen& screen = p.context.screen(row.id);
        QString pressed;
        QString marked;
        const QString name = QString::fromStdString(screenId);
        EXPECT_EQ(
            p.showWith(row.id, {{name,
                                 [&](QWidget* w) {
                                     // The host's answer left out: the screen stays up
                                     // and only the press is seen.
                                     for (auto* b : w->findChildren<QPushButton*>()) {
                                         QObject::disconnect(b, &QPushButton::clicked, nullptr,
                                                             nullptr);
                                         QObject::connect(b, &QPushButton::clicked, [&pressed, b] {
                                             pressed = b->objectName();
                                         });
                                     }
                                     if (!row.from.empty())
                                         named(w, row.from.c_str())->setFocus(Qt::TabFocusReason);
                                     for (auto* b : w->findChildren<QPushButton*>())
                                         if (b->isDefault() && b->isVisible())
                                             marked = b->objectName();
                                     QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                     p.host.hide(screen);
                                 }}}),
            "");
        EXPECT_EQ(pressed.toStdString(), row.presses);
        // The button that takes Return wears the default's mark, pressed or unavailable.
        if (!row.presses.empty()) {
            EXPECT_EQ(marked.toStdString(), row.presses);
        }
    }
}

}  // namespace
}  // namespace brelin::test
