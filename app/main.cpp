#include <QApplication>
#include <QIcon>

#include "context.h"
#include "mdl_main.h"
#include "qt_host.h"
#include "screen_groups.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brelin"));
    // The flow owns the run; the window system's last-window signal must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/brelin/brelin.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("brelin"));
    brelin::QtHost host;
    brelin::Context context(brelin::processState(), host, brelin::makeScreen);
    brelin::mdlMain(context);
    return 0;
}
