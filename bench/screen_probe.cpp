// Screen change: for every screen, the time from the click that calls it to its first
// paint, on its first showing (the dialog is built) and on later showings; and the same
// for a bare dialog with as many widgets, and for a bare dialog that also shows the
// screen's texts, in its fonts, in plain Qt widgets. One line a screen:
//   <name> <widgets> <first> <later> <bare first> <bare later> <texts first> <texts later>
// (nanoseconds).
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <deque>
#include <vector>

#include "context.h"
#include "probe_common.h"
#include "qt_host.h"
#include "screen.h"
#include "screen_groups.h"

using namespace brelin;
using bench::monotonicNs;

namespace {

constexpr int kLater = 15;  // later showings a screen: a later showing takes tens of microseconds

long long median(std::vector<long long> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ChecklistState state;
    QtHost host;
    Context context(state, host, makeScreen);
    state.RankKind = 5;
    state.PubYear = 1980;
    state.NameTerm = "epithet";
    state.ParentTerm = "genus";
    state.ArticleRef = "23";

    // Every face and size the screens use is loaded and drawn once before measuring, so
    // that neither side pays for loading a font the other found loaded.
    {
        ChecklistState scratchState;
        QtHost scratchHost;
        Context scratch(scratchState, scratchHost, makeScreen);
        QImage canvas(400, 60, QImage::Format_RGB32);
        QPainter painter(&canvas);
        for (std::size_t i = 0; i < kScreenCount; ++i) {
            for (const Control& c : scratch.screen(static_cast<ScreenId>(i)).controls()) {
                painter.setFont(toQFont(c.font));
                painter.drawText(
                    QRect(0, 0, 400, 60), Qt::TextWordWrap,
                    QStringLiteral(
                        "The quick brown fox jumps over the lazy dog 0123456789 &?,.;:'()-"));
            }
        }
    }

    QDialog caller;
    caller.setObjectName(QStringLiteral("caller"));
    auto* call = new QPushButton(QStringLiteral("Call"), &caller);
    new QVBoxLayout(&caller);
    caller.layout()->addWidget(call);

    long long clicked = 0, painted = 0;
    Screen* target = nullptr;
    QDialog* bare = nullptr;
    bench::FirstPaint watcher(QString(), [&] {
        painted = monotonicNs();
        QTimer::singleShot(0, [&] {
            if (target) host.hide(*target);
            if (bare) bare->hide();  // as the host hides its dialogs
        });
    });
    application.installEventFilter(&watcher);

    struct Row {
        std::string name;
        int widgets = 0;
        long long first = 0, bareFirst = 0, textsFirst = 0;
        std::vector<long long> later, bareLater, textsLater;
    };
    std::vector<Row> rows(kScreenCount);
    std::deque<std::function<void()>> plan;

    // One showing of a bare dialog: built at the click of its first showing, shown again
    // after, deleted after its last.
    auto bareShowing = [&](int k, long long& first, std::vector<long long>& later,
                           std::shared_ptr<QDialog*> built, std::function<QDialog*()> build) {
        return [&, k, built, build] {
            target = nullptr;
            watcher.rearm(QStringLiteral("bare"));
            clicked = monotonicNs();
            if (k == 0) {
                *built = build();
                (*built)->setObjectName(QStringLiteral("bare"));
            }
            bare = *built;
            bare->exec();
            const long long took = painted - clicked;
            if (k == 0)
                first = took;
            else
                later.push_back(took);
            if (k == kLater) delete *built;
        };
    };

    for (std::size_t i = 0; i < kScreenCount; ++i) {
        const auto id = static_cast<ScreenId>(i);
        // A bare dialog with the screen's own texts in its own fonts, one plain widget a
        // control, padded to the same number of widgets.
        auto texts = [&, i, id] {
            auto* d = new QDialog;
            auto* layout = new QVBoxLayout(d);
            int made = 1;
            for (const Control& c : context.screen(id).controls()) {
                const QString text = QString::fromStdString(displayText(c.caption));
                QWidget* w = nullptr;
                switch (c.type) {
                    case ControlType::Label: {
                        auto* l = new QLabel(text);
                        l->setWordWrap(true);
                        w = l;
                        break;
                    }
                    case ControlType::CheckBox:
                        w = new QCheckBox(text);
                        break;
                    case ControlType::Option:
                        w = new QRadioButton(text);
                        break;
                    case ControlType::TextBox:
                        w = new QLineEdit(text);
                        break;
                    case ControlType::Button:
                        w = new QPushButton(text);
                        break;
                    default:
                        w = new QFrame;
                        break;
                }
                w->setFont(toQFont(c.font));
                w->setVisible(c.visible);
                layout->addWidget(w);
                ++made;
            }
            for (; made < rows[i].widgets; ++made) layout->addWidget(new QWidget);
            d->setFixedWidth(context.screen(id).width);
            return d;
        };
        // The bare dialog with the same number of widgets.
        auto plain = [&, i] {
            auto* d = new QDialog;
            auto* layout = new QVBoxLayout(d);
            for (int w = 0; w < std::max(1, rows[i].widgets); ++w)
                layout->addWidget(new QLabel(QStringLiteral("Label %1").arg(w)));
            return d;
        };
        auto textsBuilt = std::make_shared<QDialog*>(nullptr);
        auto plainBuilt = std::make_shared<QDialog*>(nullptr);
        // The three sides take turns, showing by showing, so that a busy moment on the
        // machine falls on all three alike.
        for (int k = 0; k <= kLater; ++k) {
            plan.push_back([&, id, i, k] {
                Screen& screen = context.screen(id);
                rows[i].name = std::string(screen.name());
                target = &screen;
                bare = nullptr;
                watcher.rearm(QString::fromStdString(rows[i].name));
                clicked = monotonicNs();
                host.showModal(screen);
                const long long took = painted - clicked;
                if (k == 0) {
                    rows[i].first = took;
                    rows[i].widgets =
                        static_cast<int>(host.dialog(id)->findChildren<QWidget*>().size());
                } else {
                    rows[i].later.push_back(took);
                }
            });
            plan.push_back(
                bareShowing(k, rows[i].textsFirst, rows[i].textsLater, textsBuilt, texts));
            plan.push_back(bareShowing(k, rows[i].bareFirst, rows[i].bareLater, plainBuilt, plain));
        }
    }

    // The caller's own first paint loads what every dialog needs (the style, the default
    // font), so that neither side's first measurement pays for it.
    QObject::connect(call, &QPushButton::clicked, &caller, [&] {
        if (plan.empty()) {
            caller.done(0);
            return;
        }
        auto step = plan.front();
        plan.pop_front();
        step();
        QTimer::singleShot(0, call, &QPushButton::click);
    });
    QTimer::singleShot(0, call, &QPushButton::click);
    caller.exec();

    for (const Row& r : rows)
        std::printf("%s %d %lld %lld %lld %lld %lld %lld\n", r.name.c_str(), r.widgets, r.first,
                    median(r.later), r.bareFirst, median(r.bareLater), r.textsFirst,
                    median(r.textsLater));
    return 0;
}
