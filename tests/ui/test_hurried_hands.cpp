#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>

#include "qt_driver.h"
#include "qt_host.h"

namespace brelin::test {
namespace {

// --- access keys ---------------------------------------------------------------------------

// An access key presses its button before the key call returns, as Return does: nothing
// the hand does next can reach the screen while its press is still pending.
TEST(HurriedHands, AnAccessKeyPressesItsButtonAtOnce) {
    struct Case {
        ScreenId screen;
        const char* window;
        Qt::Key key;
        NavResult result;
    };
    for (const Case& c :
         {Case{ScreenId::frmRank, "frmRank", Qt::Key_N, NavResult::Forward},
          Case{ScreenId::frmRank, "frmRank", Qt::Key_B, NavResult::Back},
          Case{ScreenId::frmBotSplash, "frmBotSplash", Qt::Key_N, NavResult::Forward}}) {
        UiProgram p;
        bool hidAtOnce = false;
        const QString failure =
            p.showWith(c.screen, {{c.window, [&](QWidget* w) {
                                       QTest::keyClick(w, c.key, Qt::AltModifier);
                                       hidAtOnce = !w->isVisible();
                                   }}});
        EXPECT_EQ(failure, "") << c.window << " " << c.key;
        EXPECT_TRUE(hidAtOnce) << c.window << " " << c.key;
        EXPECT_EQ(p.state.NavResult, c.result) << c.window << " " << c.key;
    }
}

// frmUnaware stays up beneath the verdict its answer opens. Its two access keys pressed in
// quick succession give one verdict: the second key comes when the verdict is up, and the
// screen beneath it is no longer the one being asked.
TEST(HurriedHands, TwoAccessKeysInQuickSuccessionOpenOneVerdict) {
    UiProgram p;
    p.state.ArticleRef = "53.4";
    bool secondVerdict = false;
    const QString failure = p.showWith(
        ScreenId::frmUnaware,
        {{"frmUnaware",
          [&](QWidget* w) {
              // Aware, as soon as anything handles events again after Unaware.
              QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_A, Qt::AltModifier); });
              QTest::keyClick(w, Qt::Key_U, Qt::AltModifier);  // Unaware: the Illegitimate verdict
          }},
         {"frmIllegit", [&](QWidget* w) {
              // A second verdict, should one come, is seen and closed.
              QTimer::singleShot(300, [&] {
                  QDialog* second = p.host.dialog(ScreenId::frmMisapplied);
                  if (second && second->isVisible()) {
                      secondVerdict = true;
                      click(second, "cmdNewName");
                  }
              });
              QTest::qWait(400);
              click(w, "cmdNewName");
          }}});
    EXPECT_EQ(failure, "");
    EXPECT_FALSE(secondVerdict);
    EXPECT_EQ(windowsLeftOpen(), "");
}

// --- the second click of a double-click -----------------------------------------------------

// A press and its release on a window, as the window system hands them over.
void clickOn(QWindow* window, QPointF local, QPointF global, quint64 time) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const bool press = type == QEvent::MouseButtonPress;
        QMouseEvent event(type, local, local, global, Qt::LeftButton,
                          press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(window, &event);
    }
}

QPointF centreOf(QWidget* window, const char* button) {
    QWidget* b = named(window, button);
    return QPointF(b->mapTo(window, b->rect().center()));
}

// Next on the title screen, then a click on Next of the rank screen that opens in its
// place: the rank screen answers only a click that is not the second of a double-click
// begun on the title screen, within the desktop's double-click time and distance.
TEST(HurriedHands, TheSecondClickOfADoubleClickDoesNothingOnTheNextScreen) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    struct Case {
        int gap;    // milliseconds between the two presses
        int moved;  // pixels the pointer moved between them
        bool answers;
    };
    for (const Case& c :
         {Case{80, 0, false}, Case{250, 0, false}, Case{interval - 1, 0, false},
          Case{80, distance, false}, Case{interval + 50, 0, true}, Case{80, distance + 10, true}}) {
        UiProgram p;
        const QPointF global(500, 400);
        const quint64 start = 1'000'000;
        bool answered = false;
        const QString failure =
            p.runWith({{"frmBotSplash",
                        [&](QWidget* w) {
                            clickOn(w->windowHandle(), centreOf(w, "cmdNext"), global, start);
                        }},
                       {"frmRank",
                        [&](QWidget* w) {
                            clickOn(w->windowHandle(), centreOf(w, "cmdNext"),
                                    global + QPointF(c.moved, 0), start + c.gap);
                            answered = !p.context.screen(ScreenId::frmRank).shown();
                            // A deliberate click later still answers.
                            clickOn(w->windowHandle(), centreOf(w, "cmdNext"), global,
                                    start + c.gap + interval + 1);
                        }},
                       {"frmPubTime", [&](QWidget*) { p.host.endProgram(); }}});
        EXPECT_EQ(failure, "") << c.gap << " ms, " << c.moved << " px";
        EXPECT_EQ(answered, c.answers) << c.gap << " ms, " << c.moved << " px";
    }
}

// A dropped press takes its release with it: the window sees neither, so that nothing on it
// takes the release for the end of a press of its own.
TEST(HurriedHands, TheReleaseOfADroppedPressReachesNoWindow) {
    struct Releases : QObject {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            seen += event->type() == QEvent::MouseButtonRelease;
            return false;
        }
    };
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    for (const int gap : {80, interval + 50}) {
        UiProgram p;
        const QPointF global(500, 400);
        const quint64 start = 4'000'000;
        Releases releases;
        const QString failure =
            p.runWith({{"frmBotSplash",
                        [&](QWidget* w) {
                            clickOn(w->windowHandle(), centreOf(w, "cmdNext"), global, start);
                        }},
                       {"frmRank", [&](QWidget* w) {
                            w->windowHandle()->installEventFilter(&releases);
                            clickOn(w->windowHandle(), centreOf(w, "cmdNext"), global, start + gap);
                            w->windowHandle()->removeEventFilter(&releases);
                            p.host.endProgram();
                        }}});
        EXPECT_EQ(failure, "") << gap;
        EXPECT_EQ(releases.seen, gap >= interval ? 1 : 0) << gap;
    }
}

// The year screen that refuses a year hides and shows again: the second click of a
// double-click begun on it before does nothing on it shown again, as on any other window.
TEST(HurriedHands, TheSecondClickOfADoubleClickDoesNothingOnTheScreenShownAgain) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    for (const int gap : {80, interval + 50}) {
        UiProgram p;
        const QPointF global(500, 400);
        const quint64 start = 5'000'000;
        bool answered = false;
        const QString failure =
            p.runWith({{"frmBotSplash", clicks("cmdNext")},
                       {"frmRank", clicks("cmdNext")},
                       {"frmPubTime",
                        [&](QWidget* w) {
                            type(w, "txtPubTime", "1700");
                            clickOn(w->windowHandle(), centreOf(w, "cmdNext"), global, start);
                        }},
                       {"messageBox", acceptMessage},
                       {"frmPubTime",
                        [&](QWidget* w) {
                            type(w, "txtPubTime", "1980");
                            clickOn(w->windowHandle(), centreOf(w, "cmdNext"), global, start + gap);
                            answered = !p.context.screen(ScreenId::frmPubTime).shown();
                            if (!answered) click(w, "cmdNext");  // a deliberate click goes on
                        }},
                       {"frmConserve", [&](QWidget*) { p.host.endProgram(); }}});
        EXPECT_EQ(failure, "") << gap;
        EXPECT_EQ(answered, gap >= interval) << gap;
    }
}

// A click that comes at once after an access key lands on the window the key opened, not
// on the one the hand aimed at; within the double-click time it does nothing there.
TEST(HurriedHands, AClickAtOnceAfterAnAccessKeyDoesNothingOnTheWindowItOpened) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    for (const int gap : {10, interval + 50}) {
        UiProgram p;
        bool answered = false;
        const QString failure =
            p.runWith({{"frmBotSplash",
                        [&](QWidget* w) {
                            QKeyEvent press(QEvent::KeyPress, Qt::Key_N, Qt::AltModifier, "n");
                            press.setTimestamp(2'000'000);
                            QCoreApplication::sendEvent(w->windowHandle(), &press);
                            QTest::keyClick(w, Qt::Key_N, Qt::AltModifier);
                        }},
                       {"frmRank", [&](QWidget* w) {
                            clickOn(w->windowHandle(), centreOf(w, "cmdNext"), QPointF(500, 400),
                                    2'000'000 + gap);
                            answered = !p.context.screen(ScreenId::frmRank).shown();
                            p.host.endProgram();
                        }}});
        EXPECT_EQ(failure, "") << gap;
        EXPECT_EQ(answered, gap >= interval) << gap;
    }
}

// --- long entries in the year box ---------------------------------------------------------

enum class Entered : std::uint8_t { Pasted, SetThroughAccessibility };

void enter(QLineEdit* box, const QString& text, Entered how) {
    box->clear();
    if (how == Entered::Pasted) {
        QGuiApplication::clipboard()->setText(text);
        box->paste();
    } else {
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(told, nullptr);
        ASSERT_NE(told->editableTextInterface(), nullptr);
        told->editableTextInterface()->insertText(0, text);
    }
}

// The box takes any length and the year is read from the whole of it: Qt's usual limit
// of 32,767 characters would cut these to a year that passes.
TEST(HurriedHands, TheYearBoxReadsALongEntryWhole) {
    const QString blanks32763(32763, u' ');
    const QString megabyte(1 << 20, u' ');
    struct Case {
        QString text;
        const char* message;  // empty: the year passes
        int year;             // PubYear afterwards
    };
    const Case cases[] = {
        {blanks32763 + "19800", "Date in future!", 19800},
        {"1980" + megabyte + "x", "Year should be 4 digits. Try again", 0},
        {QString(32767, u' ') + "1980", "", 1980},
        {megabyte + "1752", "Names before 1753 are inadmissable", 1752},
    };
    for (const Case& c : cases) {
        for (Entered how : {Entered::Pasted, Entered::SetThroughAccessibility}) {
            UiProgram p;
            QString message = "<none>";
            qsizetype length = 0;
            std::vector<UiStep> steps = {{"frmPubTime", [&](QWidget* w) {
                                              auto* box = named<QLineEdit>(w, "txtPubTime");
                                              enter(box, c.text, how);
                                              length = box->text().size();
                                              click(w, "cmdNext");
                                          }}};
            if (*c.message)
                steps.push_back({"messageBox", [&](QWidget* w) {
                                     message = qobject_cast<QMessageBox*>(w)->text();
                                     acceptMessage(w);
                                 }});
            const QString failure = p.showWith(ScreenId::frmPubTime, steps);
            const QString what = QStringLiteral("%1 characters, %2")
                                     .arg(c.text.size())
                                     .arg(how == Entered::Pasted ? "pasted" : "set");
            EXPECT_EQ(failure, "") << qPrintable(what);
            EXPECT_EQ(length, c.text.size()) << qPrintable(what);
            EXPECT_EQ(message, *c.message ? QString(c.message) : "<none>") << qPrintable(what);
            EXPECT_EQ(p.state.PubYear, c.year) << qPrintable(what);
            EXPECT_EQ(p.context.screen(ScreenId::frmPubTime).ScreenOutcome,
                      *c.message ? "fail" : "pass")
                << qPrintable(what);
        }
    }
}

}  // namespace
}  // namespace brelin::test
