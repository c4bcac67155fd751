// Many refused years through the real dialogs in one process: the year screen given a word
// over and over, each message closed by its OK. Prints resident memory after 100 refusals
// and after the last, and how many windows Qt still keeps. Run it under an X server: where
// the desktop's style draws icons on dialog buttons, each message box used to leave one
// behind in the pixmap cache.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "context.h"
#include "mdl_main.h"
#include "probe_common.h"
#include "qt_host.h"
#include "screen_groups.h"

using namespace brelin;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const long refusals = argc > 1 ? std::atol(argv[1]) : 3000;
    ChecklistState state;
    QtHost host;
    Context context(state, host, makeScreen);

    long done = 0, rssAfterHundred = 0;
    int lastShowing = -1;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || !top->isVisible() || host.showings() == lastShowing) return;
        lastShowing = host.showings();
        const QString name = top->objectName();
        QTimer::singleShot(0, top, [&, top, name] {
            if (auto* box = qobject_cast<QMessageBox*>(top)) {
                box->button(QMessageBox::Ok)->click();
                if (++done == 100) rssAfterHundred = bench::statusKb("VmRSS");
                if (done == refusals) {
                    std::printf("refusals %ld rss100 %ld rssEnd %ld windows %lld\n", done,
                                rssAfterHundred, bench::statusKb("VmRSS"),
                                static_cast<long long>(QGuiApplication::allWindows().size()));
                    std::fflush(stdout);
                    host.endProgram();
                }
            } else if (name == "frmPubTime") {
                auto* edit = top->findChild<QLineEdit*>("txtPubTime");
                QTest::keyClicks(edit, QStringLiteral("abc"));
                top->findChild<QPushButton*>("cmdNext")->click();
            } else {
                top->findChild<QPushButton*>("cmdNext")->click();  // title and rank screens
            }
        });
    });
    timer.start();
    mdlMain(context);
    return 0;
}
