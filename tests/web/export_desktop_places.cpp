// Where the desktop program draws each control of every screen's first look, at 96 dots an
// inch, written out for the browser tests to hold the page to:
// brelin_export_desktop_places FILE. The dialogs are the real program's, laid out offscreen.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "application.h"
#include "context.h"
#include "qt_host.h"
#include "screen.h"
#include "screen_groups.h"
#include "screen_json.h"
#include "variants.h"

using namespace brelin;

namespace {

QWidget* dialogOf(const std::string& name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QString::fromStdString(name)) return top;
    return nullptr;
}

// One control: its place and size in the window's client area, as x, y, width, height.
std::string place(QWidget* w, QWidget* dialog) {
    const QPoint at = w->mapTo(dialog, QPoint(0, 0));
    char text[64];
    std::snprintf(text, sizeof text, "[%d,%d,%d,%d]", at.x(), at.y(), w->width(), w->height());
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: brelin_export_desktop_places FILE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setUpApplication(application);
    ChecklistState state;
    QtHost host;
    Context context(state, host, makeScreen);
    std::set<ScreenId> done;
    std::string out = "{";
    for (const auto& v : tools::screenVariants(context)) {
        if (!done.insert(v.id).second) continue;
        tools::apply(context, v);
        Screen& screen = context.screen(v.id);
        host.picture(screen);
        const std::string name(screenName(v.id));
        QWidget* dialog = dialogOf(name);
        if (!dialog) {
            std::fprintf(stderr, "no dialog for %s\n", name.c_str());
            return 1;
        }
        out += (done.size() > 1 ? ",\n" : "\n") + jsonString(name) +
               ":{\"width\":" + std::to_string(dialog->width()) +
               ",\"height\":" + std::to_string(dialog->height()) + ",\"controls\":{";
        bool first = true;
        for (const Control& c : screen.controls()) {
            auto* w = dialog->findChild<QWidget*>(QString::fromStdString(c.name));
            if (!w || !w->isVisibleTo(dialog)) continue;
            out += (first ? "" : ",") + jsonString(c.name) + ":" + place(w, dialog);
            first = false;
        }
        out += "}}";
    }
    out += "\n}\n";
    std::ofstream file(argv[1]);
    file << out;
    return file ? 0 : 1;
}
