/*
 * Checks the host that turns screens into modal dialogs: how they are built, shown again, nested,
 * refused a close and ended. Most tests script a user through showWith or a UiDriver, while the
 * layout tests call the host directly. A small question screen replaces one real screen, so that a
 * handler waiting on a verdict can be watched from outside. Dialogs are kept between showings, and
 * several tests repeat a showing to see that windows, connections and layout work do not grow.
 * Ending the process is tried in a child program, since it would take the test runner with it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "context.h"
#include "host.h"
#include "mdl_main.h"
#include "qt_driver.h"
#include "qt_host.h"
#include "screen_groups.h"

namespace brelin::test {
namespace {

// A question screen of the tests' own that opens a verdict from inside its handler, to
// watch nested modal showing on the real dialogs.
class NestingQuestion : public Screen {
  public:
    // Takes the place of frmProscribed, so the test factory has to return it for that id.
    explicit NestingQuestion(Context& context)
        : Screen(context, ScreenId::frmProscribed, ScreenKind::Question) {
        add(label("lblQuery", "Open a verdict?", arialBold()));
        // The order matters: hideAndShow comes back only when the verdict has been hidden, so
        // NavResult read after it is the verdict's answer. Read any earlier, it would be whatever
        // stood there before.
        add(button("cmdYes", "&Yes"), [this] {
            ScreenOutcome = "fail";
            hideAndShow(ScreenId::frmInvalid);
            afterVerdict = state().NavResult;
            returned = true;
        });
        add(button("cmdBack", "&Back", Place::Corner), [this] { back(); });
    }
    // Starts at Back, which neither verdict button produces, so a handler that never got this far
    // cannot pass for one that did.
    NavResult afterVerdict = NavResult::Back;
    bool returned = false;
};

// Replaces a single screen; the others, the verdicts included, are the program's own.
std::unique_ptr<Screen> testFactory(ScreenId id, Context& context) {
    if (id == ScreenId::frmProscribed) return std::make_unique<NestingQuestion>(context);
    return makeScreen(id, context);
}

struct Program : UiProgram {
    Program() : UiProgram(testFactory) {}
};

// Runs the real main routine from the splash screen to a rejected year, going back once on the way
// to see that dialogs and choices are kept.
TEST(QtHost, OpeningScreensAreBuiltOnceWithTheirLook) {
    Program p;
    QDialog* first = nullptr;
    const auto steps = std::vector<UiStep>{
        {"frmBotSplash",
         [&](QWidget* w) {
             first = qobject_cast<QDialog*>(w);
             EXPECT_EQ(w->windowTitle(), "Brelin Version 6");
             EXPECT_EQ(labelText(w, "lbl1"), "International Code of Nomenclature");
             EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0, 255, 255));
             auto* l1 = named<QLabel>(w, "lbl1");
             EXPECT_EQ(l1->palette().color(QPalette::WindowText), QColor(128, 64, 64));
             EXPECT_NEAR(l1->font().pointSizeF(), 18, 0.01);
             // Without a close button, system menu or size buttons, the title bar offers no way
             // past the screen's own buttons.
             EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
             EXPECT_FALSE(w->windowFlags() & Qt::WindowSystemMenuHint);
             EXPECT_FALSE(w->windowFlags() & Qt::WindowMinMaxButtonsHint);
             click(w, "cmdNext");
         }},
        {"frmRank",
         [&](QWidget* w) {
             EXPECT_EQ(w->windowTitle(), "frmRank");
             EXPECT_EQ(named<QGroupBox>(w, "fraRank")->title(), "What Rank is the Name?");
             EXPECT_TRUE(named<QRadioButton>(w, "optSpecies")->isChecked());
             EXPECT_FALSE(named<QLabel>(w, "lblNote")->isVisible());
             choose(w, "optFamily");
             EXPECT_TRUE(named<QLabel>(w, "lblNote")->isVisible());
             click(w, "cmdBack");
         }},
        {"frmBotSplash",
         [&](QWidget* w) {
             EXPECT_EQ(w, first);  // the same dialog, only hidden between showings
             click(w, "cmdNext");
         }},
        {"frmRank",
         [&](QWidget* w) {
             // The family option chosen before Back is still selected, and its note is visible
             // without another click.
             EXPECT_TRUE(named<QRadioButton>(w, "optFamily")->isChecked());
             EXPECT_TRUE(named<QLabel>(w, "lblNote")->isVisible());
             click(w, "cmdNext");
         }},
        {"frmPubTime",
         [&](QWidget* w) {
             EXPECT_EQ(labelText(w, "lblInfo"), "In what year was the name published?");
             auto* box = named<QLineEdit>(w, "txtPubTime");
             // The year box has the focus when the screen opens, so the user can type straight
             // away.
             EXPECT_TRUE(box->hasFocus());
             // 1700 lies before the 1753 limit, so Next brings up the message and then the year
             // screen with an empty box.
             type(w, "txtPubTime", "1700");
             click(w, "cmdNext");
         }},
        {"messageBox",
         [&](QWidget* w) {
             auto* box = qobject_cast<QMessageBox*>(w);
             ASSERT_NE(box, nullptr);
             EXPECT_EQ(box->windowTitle(), "Brelin");
             EXPECT_EQ(box->text(), "Names before 1753 are inadmissable");
             EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
             EXPECT_EQ(box->buttons().size(), 1);
             acceptMessage(w);
         }},
        {"frmPubTime",
         [&](QWidget* w) {
             EXPECT_EQ(named<QLineEdit>(w, "txtPubTime")->text(), "");
             // The script stops here, and mdlMain has to return for the checks below to be
             // reached.
             p.host.endProgram();
         }},
    };
    UiDriver driver(p.host, steps);
    driver.start();
    mdlMain(p.context);
    EXPECT_EQ(driver.failure(), "");
    EXPECT_TRUE(driver.finished());
    // The splash and rank screens each come up twice and the year screen is seen again after the
    // message, yet three dialogs are built: one per screen, with the message box not counted.
    EXPECT_EQ(p.host.dialogsBuilt(), 3);
    // The rejected year stays in the state although the box was emptied.
    EXPECT_EQ(p.state.PubYear, 1700);
}

// Tries four ways of dismissing a dialog without its buttons: Escape, a close event, close() and
// Alt+F4.
TEST(QtHost, EscapeAndCloseRequestsLeaveTheScreenUp) {
    Program p;
    const auto steps =
        std::vector<UiStep>{{"frmRank", [&](QWidget* w) {
                                 // A plain QDialog is rejected by Escape, which would hide it with
                                 // no answer given.
                                 QTest::keyClick(w, Qt::Key_Escape);
                                 QCloseEvent close;
                                 // Sent by hand so that the event can be examined afterwards;
                                 // close() makes its own event and does not hand it back.
                                 QApplication::sendEvent(w, &close);
                                 EXPECT_FALSE(close.isAccepted());
                                 w->close();
                                 QTest::keyClick(w, Qt::Key_F4, Qt::AltModifier);
                                 QApplication::processEvents();
                                 EXPECT_TRUE(w->isVisible());
                                 EXPECT_TRUE(p.context.screen(ScreenId::frmRank).shown());
                                 click(w, "cmdBack");
                             }}};
    EXPECT_EQ(p.showWith(ScreenId::frmRank, steps), "");
    EXPECT_EQ(p.state.NavResult, NavResult::Back);
}

TEST(QtHost, HandlerReturnsOnlyAfterItsVerdictHidesWithTheVerdictsResult) {
    for (const char* verdictButton : {"cmdBack", "cmdNewName"}) {
        Program p;
        // The cast holds because testFactory makes a NestingQuestion for this id.
        auto& question = static_cast<NestingQuestion&>(p.context.screen(ScreenId::frmProscribed));
        const auto steps = std::vector<UiStep>{
            {"frmProscribed", clicks("cmdYes")},
            {"frmInvalid", [&](QWidget* w) {
                 // While the verdict is up, the question's handler is still waiting inside
                 // hideAndShow, with its dialog hidden but its place on the stack kept.
                 EXPECT_FALSE(question.returned);
                 EXPECT_FALSE(p.host.dialog(ScreenId::frmProscribed)->isVisible());
                 EXPECT_EQ(p.host.stack().size(), 2u);
                 click(w, verdictButton);
             }}};
        EXPECT_EQ(p.showWith(ScreenId::frmProscribed, steps), "");
        EXPECT_TRUE(question.returned);
        // Back on the verdict asks the question again, and New Name goes forward. The handler must
        // see that value, and it must still stand when the showing ends.
        const NavResult expected =
            std::string(verdictButton) == "cmdBack" ? NavResult::Again : NavResult::Forward;
        EXPECT_EQ(question.afterVerdict, expected);
        EXPECT_EQ(p.state.NavResult, expected);
        EXPECT_EQ(question.ScreenOutcome, "fail");
    }
}

TEST(QtHost, LateClickOnAHiddenScreenDoesNothing) {
    Program p;
    const auto steps = std::vector<UiStep>{{"frmRank", [&](QWidget* w) {
                                                auto* next = named<QPushButton>(w, "cmdNext");
                                                auto* back = named<QPushButton>(w, "cmdBack");
                                                // click() runs the handler before it returns, so the
                                                // screen is already hidden when the second click is
                                                // made. If that one were obeyed, the result would be
                                                // Back and not Forward.
                                                next->click();
                                                back->click();  // arrives after the screen hid
                                            }}};
    EXPECT_EQ(p.showWith(ScreenId::frmRank, steps), "");
    EXPECT_EQ(p.state.NavResult, NavResult::Forward);
    // The rank comes from the option selected by default, as the script chooses none.
    EXPECT_EQ(p.state.RankKind, 5);
}

// How many times the application hears a window's focus change: once for each
// connection between the two (none when the window is not the focus window).
int focusConnections(QWindow* window) {
    // The window's signal is emitted by hand, and the spy counts how often the application emits
    // its own in response. The object passed along does not affect the count.
    QSignalSpy heard(qApp, &QGuiApplication::focusObjectChanged);
    emit window->focusObjectChanged(window);
    return static_cast<int>(heard.count());
}

// Qt connects a window's focus signal to the application when the window is activated;
// a dialog hidden from its own handler under a verdict must not gather one connection a
// showing, which would make memory and signal time grow with every name.
TEST(QtHost, FocusConnectionsDoNotPileUpOverNestedShowings) {
    Program p;
    // With one connection left behind per showing, 25 rounds would give a count near 25, far from
    // the limit of 1.
    for (int round = 0; round < 25; ++round) {
        const auto steps = std::vector<UiStep>{{"frmProscribed", clicks("cmdYes")},
                                               {"frmInvalid", clicks("cmdNewName")}};
        ASSERT_EQ(p.showWith(ScreenId::frmProscribed, steps), "") << round;
    }
    QApplication::processEvents();
    for (ScreenId id : {ScreenId::frmProscribed, ScreenId::frmInvalid}) {
        // The handle is null until a native window exists, so the assertion also guards the emit
        // in focusConnections.
        QWindow* window = p.host.dialog(id)->windowHandle();
        ASSERT_NE(window, nullptr);
        EXPECT_LE(focusConnections(window), 1) << screenName(id);
    }
}

// A dialog keeps its native window from one showing to the next: a new one per showing
// costs a window each time and leaves the platform's bookkeeping growing with every name.
TEST(QtHost, ADialogKeepsItsNativeWindowAcrossShowings) {
    Program p;
    const auto steps = std::vector<UiStep>{{"frmProscribed", clicks("cmdYes")},
                                           {"frmInvalid", clicks("cmdNewName")}};
    ASSERT_EQ(p.showWith(ScreenId::frmProscribed, steps), "");
    // The ids are taken after a first showing, because winId() creates a native window where there
    // is none yet.
    const WId question = p.host.dialog(ScreenId::frmProscribed)->winId();
    const WId verdict = p.host.dialog(ScreenId::frmInvalid)->winId();
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(p.showWith(ScreenId::frmProscribed, steps), "") << round;
        EXPECT_EQ(p.host.dialog(ScreenId::frmProscribed)->winId(), question) << round;
        EXPECT_EQ(p.host.dialog(ScreenId::frmInvalid)->winId(), verdict) << round;
    }
}

// A dialog is laid out once, before its first paint. Closed straight after that paint, it
// has no layout work left over: any that arrived after the paint would be done again at
// the next showing (a push button's polish, answered late, unsettles its row's layout).
TEST(QtHost, ADialogClosedAtItsFirstPaintHasNoLayoutLeftToDo) {
    // Installed on the application, this filter sees the events of all widgets. It waits for the
    // first paint of the screen's window, schedules the hiding and counts layout requests from
    // then on.
    struct Watch : QObject {
        QtHost* host = nullptr;
        Screen* screen = nullptr;
        QWidget* dialog = nullptr;
        int lateRequests = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
            // Events for timers, windows and other objects pass through here too, and the cast
            // below is valid only for widgets.
            if (!o->isWidgetType()) return false;
            auto* w = static_cast<QWidget*>(o);
            if (e->type() == QEvent::Paint && w->isWindow() &&
                w->objectName() == screen->name().data() && !dialog) {
                dialog = w;
                // The zero timer puts the hiding off until control is back in the event loop, so
                // the dialog is not hidden in the middle of its own paint.
                QTimer::singleShot(0, [this] { host->hide(*screen); });
            } else if (e->type() == QEvent::LayoutRequest && dialog &&
                       (w == dialog || dialog->isAncestorOf(w))) {
                // Requests before the first paint are part of the normal layout and are not
                // counted, because dialog is still null then.
                ++lateRequests;
            }
            // Returning false passes the event on, so watching changes nothing in how the dialog
            // behaves.
            return false;
        }
    };
    Program p;
    // Goes through all screen ids by number, with a new watch for each, so one screen's count
    // cannot spill into the next.
    for (std::size_t i = 0; i < kScreenCount; ++i) {
        Screen& screen = p.context.screen(static_cast<ScreenId>(i));
        Watch watch;
        watch.host = &p.host;
        watch.screen = &screen;
        qApp->installEventFilter(&watch);
        p.host.showModal(screen);
        // Requests still queued when showModal returns are delivered now, while the filter is in
        // place; removed first, it would miss them.
        QCoreApplication::sendPostedEvents();
        qApp->removeEventFilter(&watch);
        // A count of zero means something only if the paint that starts the counting was seen.
        EXPECT_NE(watch.dialog, nullptr) << screen.name();
        EXPECT_EQ(watch.lateRequests, 0) << screen.name();
    }
}

// A label given a new text shows the whole of it: a longer text makes the window taller,
// and the window comes back to its old size with the old text.
TEST(QtHost, ALabelGivenANewTextShowsItWhole) {
    Program p;
    Screen& splash = p.context.screen(ScreenId::frmBotSplash);
    // Lays the dialog out without showing it modally, so the test can change the text between
    // layouts with no script running.
    QDialog* dialog = p.host.layOut(splash);
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("lbl5"));
    ASSERT_NE(label, nullptr);
    const std::string original = splash.find("lbl5")->caption;
    const QSize before = dialog->size();
    dialog->setAttribute(Qt::WA_DontShowOnScreen, true);
    dialog->show();
    // A wrapped label needs a height that depends on its width, so its height is compared with
    // heightForWidth. It must also lie inside the dialog, or the window would cut it off. Events
    // are processed first to let a pending layout finish.
    auto wholeTextShown = [&] {
        QApplication::processEvents();
        return label->height() >= label->heightForWidth(label->width()) &&
               dialog->rect().contains(QRect(label->mapTo(dialog, QPoint(0, 0)), label->size()));
    };
    EXPECT_TRUE(wholeTextShown());
    // The text is changed on the screen's control, and the next layOut carries it to the label.
    // Three copies are long enough to force more lines.
    splash.find("lbl5")->caption = original + " " + original + " " + original;
    p.host.layOut(splash);
    EXPECT_TRUE(wholeTextShown());
    EXPECT_GT(dialog->height(), before.height());
    // Going through a short text means the original size must be reached from below as well, not
    // merely by shrinking from the long one.
    splash.find("lbl5")->caption = "Short.";
    p.host.layOut(splash);
    EXPECT_TRUE(wholeTextShown());
    splash.find("lbl5")->caption = original;
    p.host.layOut(splash);
    EXPECT_TRUE(wholeTextShown());
    EXPECT_EQ(dialog->size(), before);
    dialog->hide();
    dialog->setAttribute(Qt::WA_DontShowOnScreen, false);
}

// Runs the child program with one scenario and returns its exit code. A child that does not start
// or takes over 60 seconds gives -1, and one that crashes gives -2, so neither can be mistaken for
// the expected zero. The output is filled in only when the child finished in time.
int runChild(const char* scenario, QString* output) {
    QProcess child;
    child.start(QStringLiteral(BRELIN_UI_CHILD), {QString::fromLatin1(scenario)});
    if (!child.waitForFinished(60000)) {
        child.kill();
        return -1;
    }
    *output = QString::fromLocal8Bit(child.readAllStandardOutput());
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -2;
}

// A clean status is not enough: the child's output must also begin with "ended".
TEST(QtHost, ExitOnTitleEndsTheProcessWithStatusZero) {
    QString out;
    EXPECT_EQ(runChild("title-exit", &out), 0) << out.toStdString();
    EXPECT_TRUE(out.startsWith("ended")) << out.toStdString();
}

// The same exit, taken while a verdict is nested over a question, so calls of both are still open
// when the process ends.
TEST(QtHost, ExitFromANestedVerdictEndsTheProcessWithStatusZero) {
    QString out;
    EXPECT_EQ(runChild("nested-exit", &out), 0) << out.toStdString();
    EXPECT_FALSE(out.contains("LATE")) << out.toStdString();
    EXPECT_TRUE(out.startsWith("ended")) << out.toStdString();
}

}  // namespace
}  // namespace brelin::test
