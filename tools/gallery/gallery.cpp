// Renders every screen, in each look its activation can give it, to PNG files, and puts
// them all on one contact sheet. A development tool: brelin_gallery [folder] [dark]; with
// "dark", once under each dark desktop look, each in a folder of its own.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cstdio>

#include "context.h"
#include "desktop_looks.h"
#include "qt_host.h"
#include "screen.h"
#include "screen_groups.h"
#include "screen_style.h"
#include "variants.h"

using namespace brelin;

namespace {

void render(const QString& folder) {
    QDir().mkpath(folder);
    ChecklistState state;
    QtHost host;
    Context context(state, host, makeScreen);
    const auto variants = tools::screenVariants(context);

    std::vector<std::pair<QString, QImage>> pictures;
    std::string last;
    int n = 0;
    for (const auto& v : variants) {
        const std::string name(screenName(v.id));
        n = (name == last) ? n + 1 : 1;
        last = name;
        tools::apply(context, v);
        QImage image = host.picture(context.screen(v.id));
        const QString file =
            QStringLiteral("%1/%2-%3.png").arg(folder, QString::fromStdString(name)).arg(n);
        image.save(file);
        pictures.emplace_back(QString::fromStdString(name + " (" + v.label + ")"), image);
    }

    // Contact sheet: thumbnails in a grid, each with its name below.
    const int cell = 260, thumb = 240, columns = 8;
    const int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
    QImage sheet(columns * cell, rows * (cell + 20), QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPointSize(7);
    painter.setFont(font);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int x = static_cast<int>(i % columns) * cell,
                  y = static_cast<int>(i / columns) * (cell + 20);
        const QImage scaled =
            pictures[i].second.scaled(thumb, thumb, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(x + (cell - scaled.width()) / 2, y + 6, scaled);
        painter.drawText(QRect(x, y + cell - 8, cell, 24), Qt::AlignCenter | Qt::TextWordWrap,
                         pictures[i].first);
    }
    painter.end();
    sheet.save(folder + QStringLiteral("/contact-sheet.png"));
    std::printf("%zu pictures of %zu screens in %s\n", pictures.size(), kScreenCount,
                qPrintable(folder));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("dark")) {
        for (const auto& look : tools::darkDesktopLooks()) {
            // The desktop's look first, then what the program sets at start-up.
            tools::wearLook(look);
            useScreenStyle();
            QString slug = look.name.toLower();
            slug.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
            render(folder + u'/' + slug);
        }
        return 0;
    }
    render(folder);
    return 0;
}
