// The floor: a bare Qt program that shows one dialog with a label and two buttons and
// ends at its first paint.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "probe_common.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("bare"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("International Code of Nomenclature")));
    auto* row = new QHBoxLayout;
    row->addWidget(new QPushButton(QStringLiteral("&Next")));
    row->addWidget(new QPushButton(QStringLiteral("E&xit")));
    layout->addLayout(row);
    brelin::bench::FirstPaint watcher(QStringLiteral("bare"), [&] {
        std::printf("paint %lld peak %ld\n", brelin::bench::monotonicNs(),
                    brelin::bench::statusKb("VmHWM"));
        std::fflush(stdout);
        QTimer::singleShot(0, [&] { dialog.done(0); });
    });
    application.installEventFilter(&watcher);
    dialog.exec();
    return 0;
}
