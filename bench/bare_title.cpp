// A second floor for start-up: a bare Qt program that shows one dialog with the title
// screen's own texts in its own fonts, in plain Qt widgets, and ends at its first paint.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "context.h"
#include "probe_common.h"
#include "qt_host.h"
#include "screen_groups.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    brelin::ChecklistState state;
    brelin::QtHost host;  // never shows anything; the record needs a host to exist
    brelin::Context context(state, host, brelin::makeScreen);
    const brelin::Screen& title = context.screen(brelin::ScreenId::frmBotSplash);

    QDialog dialog;
    dialog.setFixedWidth(title.width);
    auto* layout = new QVBoxLayout(&dialog);
    auto* row = new QHBoxLayout;
    for (const brelin::Control& c : title.controls()) {
        const QString text = QString::fromStdString(brelin::displayText(c.caption));
        if (c.type == brelin::ControlType::Button) {
            auto* b = new QPushButton(text);
            b->setFont(brelin::toQFont(c.font));
            row->addWidget(b);
        } else {
            auto* l = new QLabel(text);
            l->setWordWrap(true);
            l->setFont(brelin::toQFont(c.font));
            if (c.align == brelin::Align::Centre) l->setAlignment(Qt::AlignHCenter);
            layout->addWidget(l);
        }
    }
    layout->addLayout(row);
    brelin::bench::showToFirstPaint(application, dialog);
    return 0;
}
