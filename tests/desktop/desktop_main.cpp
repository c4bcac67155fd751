#include <gtest/gtest.h>

#include <QApplication>

#include "application.h"

// The real dialogs on a real X server with a window manager: started by
// with_window_manager.sh, which gives the display.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "no DISPLAY: run under with_window_manager.sh\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    brelin::setUpApplication(application);
    return RUN_ALL_TESTS();
}
