// Many names through the real dialogs in one process: the species road over and over.
// Prints resident memory after 10 names and after the last, and how many dialogs exist.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "context.h"
#include "mdl_main.h"
#include "probe_common.h"
#include "qt_host.h"
#include "roads.h"
#include "screen_groups.h"

using namespace brelin;

namespace {

// Acts on a real dialog as the road's answer says.
void answer(QWidget* window, const std::string& actions) {
    for (const std::string& a : test::splitActions(actions)) {
        if (a[0] == '+' || a[0] == '-') {
            auto* box = window->findChild<QCheckBox*>(QString::fromStdString(a.substr(1)));
            if (box && box->isChecked() != (a[0] == '+')) box->click();
        } else if (auto eq = a.find('='); eq != std::string::npos) {
            auto* edit = window->findChild<QLineEdit*>(QString::fromStdString(a.substr(0, eq)));
            if (edit) {
                edit->selectAll();
                QTest::keyClicks(edit, QString::fromStdString(a.substr(eq + 1)));
            }
        } else if (auto* b = window->findChild<QAbstractButton*>(QString::fromStdString(a))) {
            if (!qobject_cast<QRadioButton*>(b) || !b->isChecked()) b->click();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const long names = argc > 1 ? std::atol(argv[1]) : 10000;
    ChecklistState state;
    QtHost host;
    Context context(state, host, makeScreen);

    std::vector<test::Answer> road = {{"frmBotSplash", "cmdNext"}};
    const auto name = bench::speciesName();
    long rssAfterTen = 0, done = 0;
    std::size_t next = 0;
    int lastShowing = -1;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || !top->isVisible() || host.showings() == lastShowing) return;
        lastShowing = host.showings();
        std::string actions;
        if (!road.empty()) {
            actions = road.front().actions;
            road.clear();
        } else {
            const auto& step = name[next];
            if (top->objectName().toStdString() != step.screen) {
                std::fprintf(stderr, "expected %s, got %s\n", step.screen.c_str(),
                             qPrintable(top->objectName()));
                host.endProgram();
                return;
            }
            actions = step.actions;
            if (++next == name.size()) {
                next = 0;
                ++done;
                if (done == 10) rssAfterTen = bench::statusKb("VmRSS");
                if (done == names) {
                    std::printf("names %ld rss10 %ld rssEnd %ld dialogs %d showings %d\n", done,
                                rssAfterTen, bench::statusKb("VmRSS"), host.dialogsBuilt(),
                                host.showings());
                    std::fflush(stdout);
                    host.endProgram();
                    return;
                }
            }
        }
        QTimer::singleShot(0, top, [top, actions] { answer(top, actions); });
    });
    timer.start();
    mdlMain(context);
    return 0;
}
