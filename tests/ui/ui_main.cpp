#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QWidget>

namespace {

// After every test no window may be left on the screen: one left up hides its fault from
// the test that made it and unsettles the next. Counted against the test that ends, before
// its result is printed, and hidden so that the next test starts clean.
class NoWindowLeftOpen : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        QApplication::processEvents();
        QStringList open;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            open << (w->objectName().isEmpty()
                         ? QStringLiteral("an unnamed %1").arg(w->metaObject()->className())
                         : w->objectName());
            w->hide();
        }
        if (!open.isEmpty())
            ADD_FAILURE() << "windows left open: " << open.join(QStringLiteral(", ")).toStdString();
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Appended after the printer, so called before it: listeners hear of a test's end in
    // the reverse order of their adding.
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoWindowLeftOpen);
    return RUN_ALL_TESTS();
}
