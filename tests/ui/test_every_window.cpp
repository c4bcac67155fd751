// Every window as the host draws it, against the one table of windows: its title, its width,
// its border (a fixed one keeps its size, a resizable one can grow), and every button with
// its caption and access key, in every look its activation can give.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include "every_look.h"
#include "every_window.h"

namespace brelin::test {
namespace {

const WindowRow& rowOf(ScreenId id) {
    for (const WindowRow& row : everyWindow())
        if (row.id == id) return row;
    ADD_FAILURE() << screenName(id) << " has no row";
    return everyWindow().front();
}

TEST(EveryWindowDrawn, AsTheTableSays) {
    UiProgram p;
    forEveryLook(p, [](const Screen& screen, QDialog* dlg, const tools::Variant&) {
        const WindowRow& row = rowOf(screen.id());
        EXPECT_EQ(dlg->windowTitle().toStdString(), row.caption);
        EXPECT_EQ(dlg->width(), row.width);
        if (row.border == Border::Fixed)
            EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
        else
            EXPECT_GT(dlg->maximumWidth(), dlg->minimumWidth());
        for (const auto& [name, caption] : row.buttons) {
            auto* button = named<QPushButton>(dlg, name.c_str());
            EXPECT_EQ(button->text().toStdString(), caption) << name;
        }
    });
}

}  // namespace
}  // namespace brelin::test
