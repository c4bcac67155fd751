#include <QApplication>

#include "application.h"
#include "context.h"
#include "mdl_main.h"
#include "qt_host.h"
#include "screen_groups.h"
#include "start_up.h"

int main() {
    brelin::QtStart start;
    // The program reads no command line: Qt is handed its name alone, so that none of Qt's
    // own options (-stylesheet, -reverse, -platform ...) can change a screen.
    char name[] = "brelin";
#ifdef Q_OS_WIN
    // On Windows, Qt draws text with the same engine as on other systems, which takes a
    // family's face by its weight and measures it as they do: with the system's own, a
    // family of a light and a demibold face gave its demibold face to regular texts on some
    // systems, and line heights of the faces' Windows metrics, taller than the room the
    // screens give them. The faces are the machine's, or the shipped ones, as before.
    char platformOption[] = "-platform";
    char platform[] = "windows:fontengine=freetype";
    char* arguments[] = {name, platformOption, platform, nullptr};
    int count = 3;
#else
    char* arguments[] = {name, nullptr};
    int count = 1;
#endif
    QApplication application(count, arguments);
    if (!start.started()) return 1;
    brelin::setUpApplication(application);
    brelin::QtHost host;
    brelin::endOnRequest([&host] { host.endProgram(); });
    brelin::Context context(brelin::processState(), host, brelin::makeScreen);
    brelin::mdlMain(context);
    return 0;
}
