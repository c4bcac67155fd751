// A small program for the tests that must watch the process end: it runs the real flow on
// real dialogs and presses the buttons a scenario names, then reports anything that
// appears after Exit. Or, for a search that may never return, it asks Qt's own description
// of a plain line edit for the word or sentence at the end of its text.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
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
    if (std::strcmp(scenario, "search-at-the-end") == 0 && argc > 2) {
        const auto boundary = std::strcmp(argv[2], "word") == 0 ? QAccessible::WordBoundary
                              : std::strcmp(argv[2], "sentence") == 0
                                  ? QAccessible::SentenceBoundary
                                  : QAccessible::CharBoundary;
        QLineEdit plain(QStringLiteral("29, 30, 31"));
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(&plain)->textInterface();
        std::printf("asking\n");
        std::fflush(stdout);
        int start = -1, end = -1;
        text->textAtOffset(text->characterCount(), boundary, &start, &end);
        std::printf("answered %d %d\n", start, end);
        return 0;
    }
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
    driver.deadlineMs = 300000;  // the memory check runs this under valgrind, many times slower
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
