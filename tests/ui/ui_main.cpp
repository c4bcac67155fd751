#include <gtest/gtest.h>

#include <QApplication>

#include "qt_driver.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // After the result printer, so that a window left open fails the test that left it
    // before its result is printed: listeners hear of a test's end in reverse order.
    ::testing::UnitTest::GetInstance()->listeners().Append(new brelin::test::NoWindowLeftOpen);
    return RUN_ALL_TESTS();
}
