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
    char* arguments[] = {name, nullptr};
    int count = 1;
    QApplication application(count, arguments);
    if (!start.started()) return 1;
    brelin::setUpApplication(application);
    brelin::QtHost host;
    brelin::endOnRequest([&host] { host.endProgram(); });
    brelin::Context context(brelin::processState(), host, brelin::makeScreen);
    brelin::mdlMain(context);
    return 0;
}
