#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <string>

#include "qt_driver.h"
#include "variants.h"

namespace brelin::test {

// Runs a check on every screen in every look its activation can give, each laid out and
// shown off the screen as the botanist would see it.
template <typename Check>
void forEveryLook(UiProgram& p, Check check) {
    const auto variants = tools::screenVariants(p.context);
    ASSERT_GT(variants.size(), kScreenCount);
    for (const auto& v : variants) {
        tools::apply(p.context, v);
        Screen& screen = p.context.screen(v.id);
        SCOPED_TRACE(std::string(screen.name()) + " (" + v.label + ")");
        QDialog* dlg = p.host.layOut(screen);
        dlg->setAttribute(Qt::WA_DontShowOnScreen, true);
        dlg->show();
        check(screen, dlg, v);
        dlg->hide();
        dlg->setAttribute(Qt::WA_DontShowOnScreen, false);
    }
}

}  // namespace brelin::test
