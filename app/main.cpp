#include <QApplication>

#include "application.h"
#include "context.h"
#include "mdl_main.h"
#include "qt_host.h"
#include "screen_groups.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    brelin::setUpApplication(application);
    brelin::QtHost host;
    brelin::Context context(brelin::processState(), host, brelin::makeScreen);
    brelin::mdlMain(context);
    return 0;
}
