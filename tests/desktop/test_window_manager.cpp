// The screens as a window manager (openbox) sees them: the hints it reads, the frame it
// draws, and where and how large the windows end up. Read from outside with the X tools,
// as the window manager has them, not as Qt believes them to be.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <map>

#include "appearing.h"
#include "qt_driver.h"
#include "variants.h"
#include "window_place.h"

namespace brelin::test {
namespace {

QString x(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(5000)) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString property(WId id, const char* name) {
    return x(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), name});
}

// The numbers of a property ("= 1, 1, 20, 1" or "= 0x1, 0x6, ..."), empty when it is unset.
std::vector<long> numbers(const QString& text) {
    std::vector<long> values;
    const int at = text.indexOf(u'=');
    if (at < 0) return values;
    for (const QString& part : text.mid(at + 1).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const long v = part.trimmed().toLong(&ok, 0);
        if (ok) values.push_back(v);
    }
    return values;
}

QStringList atoms(WId id, const char* name) {
    const QString text = property(id, name);
    const int at = text.indexOf(u'=');
    if (at < 0) return {};
    QStringList list;
    for (const QString& part : text.mid(at + 1).split(u',', Qt::SkipEmptyParts))
        list << part.trimmed();
    return list;
}

// The client window where the X server has it, in root coordinates.
QRect clientArea(WId id) {
    const QString info =
        x(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)});
    auto value = [&](const char* label) {
        const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s*(-?\\d+)"));
        return re.match(info).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
}

// What the window manager draws round a window: left, right, top, bottom.
QMargins extents(WId id) {
    const auto v = numbers(property(id, "_NET_FRAME_EXTENTS"));
    if (v.size() != 4) return {};
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

QRect frameArea(WId id) {
    return clientArea(id).marginsAdded(extents(id));
}

// The room the window manager leaves for windows on the first desktop.
QRect workArea() {
    const auto v = numbers(x(QStringLiteral("xprop"), {QStringLiteral("-root"), "_NET_WORKAREA"}));
    if (v.size() < 4) return {};
    return QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
}

// Waits until the window manager has framed the window and settled where it is; on a busy
// machine that can take seconds.
bool framed(QWidget* w) {
    QRect last;
    int steady = 0;
    for (int i = 0; i < 1000; ++i) {
        QApplication::processEvents();
        if (!extents(w->winId()).isNull() &&
            property(w->winId(), "WM_STATE").contains(QStringLiteral("Normal"))) {
            const QRect now = clientArea(w->winId());
            steady = now == last ? steady + 1 : 0;
            last = now;
            if (steady >= 3) return true;
        }
        QTest::qWait(10);
    }
    return false;
}

bool waitFor(const std::function<bool()>& holds) {
    for (int i = 0; i < 1000; ++i) {
        QApplication::processEvents();
        if (holds()) return true;
        QTest::qWait(10);
    }
    return false;
}

// Every screen once, in the first look its activation gives it.
std::vector<tools::Variant> oneLookEach(Context& context) {
    std::vector<tools::Variant> picked;
    for (auto& v : tools::screenVariants(context))
        if (picked.empty() || picked.back().id != v.id) picked.push_back(v);
    return picked;
}

constexpr long kMotifFunctions = 1, kMotifDecorations = 2;
constexpr long kMinimise = 8, kMaximise = 16, kClose = 32;              // functions
constexpr long kMenu = 16, kMinimiseButton = 32, kMaximiseButton = 64;  // decorations

// The title bar asks for no window menu, no minimise, maximise or close, on every screen;
// the window manager lets only the resizable ones be resized, and maximises none of the
// fixed ones.
TEST(WindowManager, EveryTitleBarAsksForNoButtonsAndOnlyResizableScreensResize) {
    UiProgram p;
    for (const auto& v : oneLookEach(p.context)) {
        p.context.state = v.state;
        Screen& screen = p.context.screen(v.id);
        const std::string name(screen.name());
        auto look = [&](QWidget* w) {
            ASSERT_TRUE(framed(w)) << name << ": never framed";
            const auto motif = numbers(property(w->winId(), "_MOTIF_WM_HINTS"));
            ASSERT_GE(motif.size(), 3u) << name;
            EXPECT_TRUE(motif[0] & kMotifFunctions) << name;
            EXPECT_EQ(motif[1] & (kMinimise | kMaximise | kClose), 0) << name;
            if (motif[0] & kMotifDecorations) {
                EXPECT_EQ(motif[2] & (kMenu | kMinimiseButton | kMaximiseButton), 0) << name;
            }
            const QStringList allowed = atoms(w->winId(), "_NET_WM_ALLOWED_ACTIONS");
            EXPECT_EQ(allowed.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")),
                      screen.border == Border::Resizable)
                << name << ": " << allowed.join(u' ').toStdString();
            if (screen.border == Border::Fixed) {
                EXPECT_FALSE(allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")))
                    << name;
            }
            EXPECT_EQ(property(w->winId(), "_NET_WM_NAME").section(u'"', 1, -2),
                      QString::fromStdString(screen.caption))
                << name;
            p.host.hide(screen);
        };
        EXPECT_EQ(p.showWith(v.id, {{QString::fromStdString(name), look}}), "") << name;
    }
}

struct Showing {
    int kind;
    int year;
};

struct PlaceCase {
    ScreenId id;
    Showing first, second;  // two looks of different sizes
};

// A centred screen is centred, frame and all, on the room the window manager leaves, at
// each showing, also when its size changed since the last one.
TEST(WindowManager, CentredScreensAreCentredFrameAndAllAtEveryShowing) {
    const PlaceCase cases[] = {
        {ScreenId::frmNameOfFamLegit, {1, 1980}, {2, 1980}},
        {ScreenId::frmValidPartner, {5, 1753}, {3, 1980}},
        {ScreenId::frmSuperfl, {8, 1980}, {5, 1980}},
        {ScreenId::frmRank, {5, 1980}, {5, 1980}},
    };
    const QRect room = workArea();
    ASSERT_FALSE(room.isEmpty());
    for (const auto& c : cases) {
        UiProgram p;
        Screen& screen = p.context.screen(c.id);
        const std::string name(screen.name());
        std::vector<QSize> sizes;
        for (const Showing& s : {c.first, c.second, c.first}) {
            setKindOfName(p.state, static_cast<std::int16_t>(s.kind));
            p.state.PubYear = static_cast<std::int16_t>(s.year);
            auto look = [&](QWidget* w) {
                ASSERT_TRUE(framed(w)) << name;
                const QRect frame = frameArea(w->winId());
                sizes.push_back(frame.size());
                EXPECT_LE(std::abs(frame.center().x() - room.center().x()), 1)
                    << name << " " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                    << frame.height();
                EXPECT_LE(std::abs(frame.center().y() - room.center().y()), 1)
                    << name << " " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                    << frame.height();
                p.host.hide(screen);
            };
            EXPECT_EQ(p.showWith(c.id, {{QString::fromStdString(name), look}}), "") << name;
        }
        if (c.id != ScreenId::frmRank) {
            ASSERT_EQ(sizes.size(), 3u);
            EXPECT_NE(sizes[0], sizes[1]) << name << ": the two looks should differ in size";
        }
    }
}

// The hybrid genus question opens towards the lower right of whatever screen it is on,
// wholly on it.
TEST(WindowManager, TheHybridGenusQuestionOpensTowardsTheLowerRight) {
    UiProgram p;
    setKindOfName(p.state, 7);
    const QRect room = workArea();
    Screen& screen = p.context.screen(ScreenId::frmNameOfHybGenRight);
    for (int showing = 0; showing < 2; ++showing) {
        auto look = [&](QWidget* w) {
            ASSERT_TRUE(framed(w));
            const QRect frame = frameArea(w->winId());
            EXPECT_TRUE(room.contains(frame)) << frame.x() << "," << frame.y();
            EXPECT_GT(frame.center().x(), room.center().x());
            EXPECT_GT(frame.center().y(), room.center().y());
            const QPoint expected =
                *framePlace(Placement::Fixed, {screen.left, screen.top}, frame.size(), room);
            EXPECT_LE((frame.topLeft() - expected).manhattanLength(), 1)
                << frame.x() << "," << frame.y() << " against " << expected.x() << ","
                << expected.y();
            p.host.hide(screen);
        };
        EXPECT_EQ(p.showWith(ScreenId::frmNameOfHybGenRight, {{"frmNameOfHybGenRight", look}}), "");
    }
}

// Dragged smaller than its content by the window manager, a resizable screen stops at the
// size where all of it still shows.
TEST(WindowManager, ResizableScreensStopShrinkingWhereTheirContentWouldBeCut) {
    const ScreenId resizable[] = {ScreenId::frmDesc, ScreenId::frmNameOfInfrasp,
                                  ScreenId::frmOrthSpHelp, ScreenId::frmNameOfHybGenRight};
    for (const ScreenId id : resizable) {
        UiProgram p;
        setKindOfName(p.state, 5);
        p.state.PubYear = 1980;
        Screen& screen = p.context.screen(id);
        const std::string name(screen.name());
        ASSERT_EQ(screen.border, Border::Resizable) << name;
        auto drag = [&](QWidget* w) {
            ASSERT_TRUE(framed(w)) << name;
            const QSize opened = clientArea(w->winId()).size();
            x(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(w->winId()),
                                          QStringLiteral("60"), QStringLiteral("40")});
            EXPECT_TRUE(waitFor([&] { return clientArea(w->winId()).size() != QSize(60, 40); }));
            QTest::qWait(100);
            const QSize now = clientArea(w->winId()).size();
            EXPECT_GE(now.width(), opened.width()) << name;
            EXPECT_GE(now.height(), opened.height()) << name;
            x(QStringLiteral("xdotool"),
              {QStringLiteral("windowsize"), QString::number(w->winId()),
               QString::number(opened.width() + 150), QString::number(opened.height() + 80)});
            EXPECT_TRUE(waitFor([&] {
                return clientArea(w->winId()).size() == opened + QSize(150, 80);
            })) << name
                << ": it can grow";
            p.host.hide(screen);
        };
        EXPECT_EQ(p.showWith(id, {{QString::fromStdString(name), drag}}), "") << name;
    }
}

// Under the window manager too, nothing moves while a note an answer shows appears.
TEST(WindowManager, NothingMovesWhileANoteAppears) {
    for (const Appearing& c : appearingTexts()) {
        UiProgram p;
        setKindOfName(p.state, 5);
        p.state.PubYear = 1980;
        Screen& screen = p.context.screen(c.screen);
        const std::string name(screen.name());
        auto act = [&](QWidget* w) {
            ASSERT_TRUE(framed(w)) << name;
            const QRect before = clientArea(w->winId());
            auto* next = named<QPushButton>(w, "cmdNext");
            ASSERT_NE(next, nullptr);
            const QPoint nextBefore = next->mapToGlobal(QPoint());
            choose(w, c.choice);
            QTest::qWait(200);
            for (const char* shown : c.shown)
                EXPECT_TRUE(visible(w, shown)) << name << " " << shown;
            EXPECT_EQ(clientArea(w->winId()), before) << name;
            EXPECT_EQ(next->mapToGlobal(QPoint()), nextBefore) << name;
            p.host.hide(screen);
        };
        EXPECT_EQ(p.showWith(c.screen, {{QString::fromStdString(name), act}}), "") << name;
    }
}

bool minimised(QWidget* w) {
    return atoms(w->winId(), "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
}

void minimise(QWidget* w) {
    x(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(w->winId())});
}

void activate(QWidget* w) {
    x(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(w->winId())});
}

// A window manager that minimises a screen anyway: when the user comes back to the
// program, by the screen itself (its task bar entry) or by the screen it stands over, the
// screen is up again and in front.
TEST(WindowManager, AMinimisedScreenComesBackWhenTheProgramIsActivatedAgain) {
    {
        UiProgram p;
        Screen& rank = p.context.screen(ScreenId::frmRank);
        auto act = [&](QWidget* w) {
            ASSERT_TRUE(framed(w));
            minimise(w);
            ASSERT_TRUE(waitFor([&] { return minimised(w); })) << "openbox did not minimise";
            activate(w);
            EXPECT_TRUE(waitFor([&] { return !minimised(w) && w->isActiveWindow(); }));
            p.host.hide(rank);
        };
        EXPECT_EQ(p.showWith(ScreenId::frmRank, {{"frmRank", act}}), "");
    }
    {
        UiProgram p;
        setKindOfName(p.state, 7);
        Screen& question = p.context.screen(ScreenId::frmNameOfHybGenRight);
        QWidget* below = nullptr;
        auto help = [&](QWidget* w) {
            ASSERT_TRUE(framed(w));
            minimise(w);
            ASSERT_TRUE(waitFor([&] { return minimised(w); })) << "openbox did not minimise";
            // The user clicks the question screen, which waits for the help screen.
            activate(below);
            EXPECT_TRUE(waitFor([&] { return !minimised(w) && w->isActiveWindow(); }))
                << "the help screen stayed minimised";
            click(w, "cmdCancel");
            whenDepth(p.host, 1, [&] { p.host.hide(question); });
        };
        EXPECT_EQ(p.showWith(ScreenId::frmNameOfHybGenRight, {{"frmNameOfHybGenRight",
                                                               [&](QWidget* w) {
                                                                   ASSERT_TRUE(framed(w));
                                                                   below = w;
                                                                   click(w, "cmdHelp");
                                                               }},
                                                              {"frmHybGenHelp", help}}),
                  "");
    }
}

}  // namespace
}  // namespace brelin::test
