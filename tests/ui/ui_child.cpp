// A small program for the tests that must watch the process end: it runs the real flow on
// real dialogs and presses the buttons a scenario names, then reports anything that
// appears after Exit.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "context.h"
#include "mdl_main.h"
#include "qt_driver.h"
#include "qt_host.h"
#include "screen_groups.h"

using namespace brelin;
using namespace brelin::test;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const char* scenario = argc > 1 ? argv[1] : "";
    QtHost host;
    Context context(processState(), host, makeScreen);

    std::vector<UiStep> steps = {{"frmBotSplash", clicks("cmdNext")},
                                 {"frmRank",
                                  [](QWidget* w) {
                                      choose(w, "optGenus");
                                      click(w, "cmdNext");
                                  }},
                                 {"frmPubTime", [](QWidget* w) {
                                      type(w, "txtPubTime", "1980");
                                      click(w, "cmdNext");
                                  }}};
    if (std::strcmp(scenario, "title-exit") == 0) {
        steps = {{"frmBotSplash", clicks("cmdExit")}};
    } else if (std::strcmp(scenario, "nested-exit") == 0) {
        // A genus with a faulty form: the verdict opens inside the question's handler.
        steps.push_back({"frmConserve", clicks("cmdNext")});
        steps.push_back({"frmNameOfGenus", [](QWidget* w) {
                             choose(w, "chk1");
                             click(w, "cmdNext");
                         }});
        steps.push_back({"frmInvalid", clicks("cmdExit")});
    } else {
        std::fprintf(stderr, "unknown scenario\n");
        return 2;
    }
    UiDriver driver(host, steps);
    driver.onExtra = [](QWidget* w) {
        std::printf("LATE %s\n", qPrintable(w->objectName()));
        std::fflush(stdout);
    };
    driver.start();
    mdlMain(context);
    if (!driver.failure().isEmpty()) {
        std::printf("FAILED %s\n", qPrintable(driver.failure()));
        return 3;
    }
    std::printf("ended after %d showings\n", host.showings());
    return 0;
}
