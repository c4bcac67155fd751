// The floor: a bare Qt program that shows one dialog with a label and two buttons and
// ends at its first paint.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "probe_common.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("International Code of Nomenclature")));
    auto* row = new QHBoxLayout;
    row->addWidget(new QPushButton(QStringLiteral("&Next")));
    row->addWidget(new QPushButton(QStringLiteral("E&xit")));
    layout->addLayout(row);
    brelin::bench::showToFirstPaint(application, dialog);
    return 0;
}
