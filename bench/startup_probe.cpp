// The program's own start-up, up to the first paint of the title screen: the same
// objects as brelin's main, with a watcher that reports and ends at that paint.
#include <QApplication>
#include <QTimer>

#include "application.h"
#include "context.h"
#include "mdl_main.h"
#include "probe_common.h"
#include "qt_host.h"
#include "screen_groups.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    brelin::setUpApplication(application);
    brelin::QtHost host;
    brelin::Context context(brelin::processState(), host, brelin::makeScreen);
    brelin::bench::FirstPaint watcher(QStringLiteral("frmBotSplash"), [&] {
        brelin::bench::reportFirstPaint();
        QTimer::singleShot(0, [&] { host.endProgram(); });
    });
    application.installEventFilter(&watcher);
    brelin::mdlMain(context);
    return 0;
}
