#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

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

// The desktop's double-click time for one test, given back at its end.
struct DoubleClickTime {
    explicit DoubleClickTime(int ms) {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(ms);
    }
    ~DoubleClickTime() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(saved); }
    DoubleClickTime(const DoubleClickTime&) = delete;
    DoubleClickTime& operator=(const DoubleClickTime&) = delete;
    int saved = QGuiApplication::styleHints()->mouseDoubleClickInterval();
};

// Next on the title screen, then clicks on Next of the rank screen that opens in its place:
// no click of the burst the first one began answers the rank screen (each within the
// double-click time, at most half a second, and a shaky hand's distance of the one before),
// nor any click that comes before a person could have seen it; whatever the desktop's
// double-click time, one that comes later and is not of the burst answers it. Each click
// dropped is told.
TEST(HurriedHands, NoClickOfABurstBegunElsewhereAnswersTheNextScreen) {
    const int standard = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    struct Click {
        int gap;    // milliseconds after the click before
        int moved;  // pixels right of the first click
    };
    struct Case {
        int interval;               // the desktop's double-click time
        std::vector<Click> clicks;  // on the rank screen
        int answering;              // the click that answers it, or -1
    };
    const Case cases[] = {
        {standard, {{80, 0}}, -1},
        {standard, {{250, 0}}, -1},
        {standard, {{standard - 1, 0}}, -1},
        {standard, {{80, distance}}, -1},
        {standard, {{standard + 50, 0}}, 0},
        // Too soon to have been seen, wherever it lands.
        {standard, {{80, distance + 10}}, -1},
        // A shaky second click.
        {1200, {{480, 6}}, -1},
        {1200, {{480, 40}}, 0},
        // A triple click, and a longer burst: the third and later clicks do not answer either.
        {standard, {{80, 0}, {250, 3}}, -1},
        {standard, {{200, 0}, {200, 8}, {200, 2}, {200, 0}}, -1},
        {1200, {{300, 0}, {450, 0}, {450, 4}}, -1},
        // A double-click begun too soon on the new screen itself: its second click, come
        // once the screen could be seen, does not answer either.
        {1200, {{80, 40}, {300, 40}}, -1},
        // A desktop that allows slow double-clicks: a click no longer of the burst, once the
        // screen could have been seen.
        {1200, {{600, 0}}, 0},
        {1200, {{1100, 0}}, 0},
        {1200, {{200, 0}, {700, 0}}, 1},
    };
    for (const Case& c : cases) {
        const DoubleClickTime setting(c.interval);
        UiProgram p;
        const QPointF global(500, 400);
        const quint64 start = 1'000'000;
        int answering = -1;
        int dropped = 0;
        const QString failure = p.runWith(
            {{"frmBotSplash",
              [&](QWidget* w) {
                  clickOn(w->windowHandle(), centreOf(w, "cmdNext"), global, start);
              }},
             {"frmRank",
              [&](QWidget* w) {
                  quint64 time = start;
                  for (std::size_t i = 0; i < c.clicks.size() && answering < 0; ++i) {
                      time += c.clicks[i].gap;
                      clickOn(w->windowHandle(), centreOf(w, "cmdNext"),
                              global + QPointF(c.clicks[i].moved, 0), time);
                      if (!p.context.screen(ScreenId::frmRank).shown())
                          answering = static_cast<int>(i);
                  }
                  dropped = p.host.clicksDropped();
                  // A deliberate click later still answers.
                  if (answering < 0)
                      clickOn(w->windowHandle(), centreOf(w, "cmdNext"), global, time + 1300);
              }},
             {"frmPubTime", [&](QWidget*) { p.host.endProgram(); }}});
        std::string what = std::to_string(c.interval) + " ms double-click time, clicks";
        for (const Click& click : c.clicks)
            what += " +" + std::to_string(click.gap) + " ms " + std::to_string(click.moved) + " px";
        EXPECT_EQ(failure, "") << what;
        EXPECT_EQ(answering, c.answering) << what;
        EXPECT_EQ(dropped, c.answering < 0 ? static_cast<int>(c.clicks.size()) : c.answering)
            << what;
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

// Before any input the window system's time is not known: the first screen takes a click
// however early the window system's clock is.
TEST(HurriedHands, TheFirstScreenTakesAClickWhateverTheWindowSystemsClock) {
    UiProgram p;
    const QString failure =
        p.runWith({{"frmBotSplash",
                    [&](QWidget* w) {
                        clickOn(w->windowHandle(), centreOf(w, "cmdNext"), QPointF(500, 400), 1);
                    }},
                   {"frmRank", [&](QWidget*) { p.host.endProgram(); }}});
    EXPECT_EQ(failure, "");
    EXPECT_EQ(p.host.clicksDropped(), 0);
}

// A click that comes at once after an access key lands on the window the key opened, not
// on the one the hand aimed at; it does nothing there before a person could have seen it,
// and acts once one could have, whatever the desktop's double-click time.
TEST(HurriedHands, AClickAtOnceAfterAnAccessKeyDoesNothingOnTheWindowItOpened) {
    const int standard = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    struct Case {
        int interval;
        int gap;
        bool answers;
    };
    for (const Case& c : {Case{standard, 10, false}, Case{standard, standard + 50, true},
                          Case{1200, 10, false}, Case{1200, 600, true}}) {
        const DoubleClickTime setting(c.interval);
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
                                    2'000'000 + c.gap);
                            answered = !p.context.screen(ScreenId::frmRank).shown();
                            p.host.endProgram();
                        }}});
        EXPECT_EQ(failure, "") << c.interval << " " << c.gap;
        EXPECT_EQ(answered, c.answers) << c.interval << " " << c.gap;
    }
}

// --- held keys ---------------------------------------------------------------------------

// A key press from the window system, as it comes to a window, repeated or not.
void keyOn(QWindow* window, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
           const QString& text, bool repeat = false) {
    qt_handleKeyEvent(window, type, key, modifiers, text, repeat);
}

// Return, Enter or an access key held on the title screen: the press answers it, and its
// repeats answer neither the rank screen that comes in its place nor anything after it. The
// key once let go and pressed again answers the rank screen.
TEST(HurriedHands, AHeldKeyAnswersOneScreen) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    for (const Case& c :
         {Case{Qt::Key_Return, Qt::NoModifier, "\r"}, Case{Qt::Key_Enter, Qt::KeypadModifier, "\r"},
          Case{Qt::Key_N, Qt::AltModifier, "n"}}) {
        UiProgram p;
        bool rankStayed = false;
        const QString failure = p.runWith(
            {{"frmBotSplash",
              [&](QWidget* w) {
                  keyOn(w->windowHandle(), QEvent::KeyPress, c.key, c.modifiers, c.text);
              }},
             {"frmRank",
              [&](QWidget* w) {
                  for (int i = 0; i < 5; ++i)
                      keyOn(w->windowHandle(), QEvent::KeyPress, c.key, c.modifiers, c.text, true);
                  rankStayed = p.context.screen(ScreenId::frmRank).shown();
                  keyOn(w->windowHandle(), QEvent::KeyRelease, c.key, c.modifiers, c.text);
                  QTest::keyClick(w, c.key, c.modifiers);
              }},
             {"frmPubTime", [&](QWidget*) { p.host.endProgram(); }}});
        EXPECT_EQ(failure, "") << c.key;
        EXPECT_TRUE(rankStayed) << c.key;
    }
}

// The window system repeats a held key as a release and a press of one moment; the toolkit
// does not always see the pair as a repeat. Neither answers the screen that came up.
TEST(HurriedHands, ARepeatTakenForANewPressAnswersNothing) {
    UiProgram p;
    bool rankStayed = false;
    auto send = [](QWindow* window, QEvent::Type type, quint64 time) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, "\r");
        key.setTimestamp(time);
        QCoreApplication::sendEvent(window, &key);
    };
    const QString failure =
        p.runWith({{"frmBotSplash",
                    [&](QWidget* w) { send(w->windowHandle(), QEvent::KeyPress, 3'000'000); }},
                   {"frmRank",
                    [&](QWidget* w) {
                        for (quint64 time : {3'000'500, 3'000'533, 3'000'566}) {
                            send(w->windowHandle(), QEvent::KeyRelease, time);
                            send(w->windowHandle(), QEvent::KeyPress, time);
                        }
                        rankStayed = p.context.screen(ScreenId::frmRank).shown();
                        send(w->windowHandle(), QEvent::KeyRelease, 3'000'600);
                        send(w->windowHandle(), QEvent::KeyPress, 3'001'000);
                    }},
                   {"frmPubTime", [&](QWidget*) { p.host.endProgram(); }}});
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(rankStayed);
}

// A refused year and Return held: one message, which the repeats do not close.
TEST(HurriedHands, AHeldReturnOnARefusedYearGivesOneMessageThatStays) {
    UiProgram p;
    bool messageStayed = false;
    const QString failure = p.showWith(ScreenId::frmPubTime,
                                       {{"frmPubTime",
                                         [&](QWidget* w) {
                                             type(w, "txtPubTime", "abc");
                                             keyOn(w->windowHandle(), QEvent::KeyPress,
                                                   Qt::Key_Return, Qt::NoModifier, "\r");
                                         }},
                                        {"messageBox", [&](QWidget* w) {
                                             for (int i = 0; i < 5; ++i)
                                                 keyOn(w->windowHandle(), QEvent::KeyPress,
                                                       Qt::Key_Return, Qt::NoModifier, "\r", true);
                                             messageStayed = w->isVisible();
                                             acceptMessage(w);
                                         }}});
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(messageStayed);
}

// --- typing ahead -------------------------------------------------------------------------

// Keys typed while the rank screen gives way to the year screen come to the rank screen's
// window, as the window system has them when they were typed before the program took the
// Return that hid it: the digits reach the year box before those typed after them, and a
// Return or an access key among them answers nothing.
TEST(HurriedHands, KeysTypedWhileTheScreensChangeReachTheYearBoxInOrder) {
    UiProgram p;
    QPointer<QWindow> rank;
    QString text;
    bool yearStayed = false;
    const QString failure = p.runWith(
        {{"frmBotSplash", clicks("cmdNext")},
         {"frmRank",
          [&](QWidget* w) {
              rank = w->windowHandle();
              keyOn(rank, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
          }},
         {"frmPubTime", [&](QWidget* w) {
              for (const char* key : {"1", "9"}) {
                  keyOn(rank, QEvent::KeyPress, Qt::Key(key[0]), Qt::NoModifier, key);
                  keyOn(rank, QEvent::KeyRelease, Qt::Key(key[0]), Qt::NoModifier, key);
              }
              keyOn(rank, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
              keyOn(rank, QEvent::KeyPress, Qt::Key_N, Qt::AltModifier, "n");
              for (const char* key : {"8", "0"}) {
                  keyOn(w->windowHandle(), QEvent::KeyPress, Qt::Key(key[0]), Qt::NoModifier, key);
                  keyOn(w->windowHandle(), QEvent::KeyRelease, Qt::Key(key[0]), Qt::NoModifier,
                        key);
              }
              text = boxText(w, "txtPubTime");
              yearStayed = p.context.screen(ScreenId::frmPubTime).shown();
              p.host.endProgram();
          }}});
    EXPECT_EQ(failure, "");
    EXPECT_EQ(text, "1980");
    EXPECT_TRUE(yearStayed);
}

// The Return that closes the year screen's message, followed at once by the year: keys
// typed before the program took that Return come to the message's window, as the window
// system has them, while no screen is up or once the year screen is up again. Its digits
// reach the year box before those typed after them, and a Return among them answers
// nothing: no message comes again.
TEST(HurriedHands, KeysTypedAsARefusalsMessageClosesReachTheYearBoxInOrder) {
    for (const bool yearUp : {false, true}) {
        UiProgram p;
        QPointer<QWindow> message;
        QString text;
        bool yearStayed = false;
        int showings = 0;
        const auto typeAhead = [&] {
            if (!message) return;  // the keys typed into it are lost with it
            for (const char* key : {"1", "9"}) {
                keyOn(message, QEvent::KeyPress, Qt::Key(key[0]), Qt::NoModifier, key);
                keyOn(message, QEvent::KeyRelease, Qt::Key(key[0]), Qt::NoModifier, key);
            }
            keyOn(message, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        };
        const QString failure =
            p.runWith({{"frmBotSplash", clicks("cmdNext")},
                       {"frmRank", clicks("cmdNext")},
                       {"frmPubTime",
                        [&](QWidget* w) {
                            type(w, "txtPubTime", "abc");
                            click(w, "cmdNext");
                        }},
                       {"messageBox",
                        [&](QWidget* w) {
                            message = w->windowHandle();
                            if (!yearUp) {  // as it closes, before the year screen is shown again
                                auto* box = qobject_cast<QDialog*>(w);
                                auto once = std::make_shared<QMetaObject::Connection>();
                                *once = QObject::connect(box, &QDialog::finished, box, [&, once] {
                                    QObject::disconnect(*once);
                                    showings = p.host.showings();
                                    typeAhead();
                                });
                            }
                            keyOn(message, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
                        }},
                       {"frmPubTime", [&](QWidget* w) {
                            if (yearUp) {
                                showings = p.host.showings();
                                typeAhead();
                            } else {
                                ++showings;  // this showing of the year screen
                            }
                            for (const char* key : {"8", "0"}) {
                                keyOn(w->windowHandle(), QEvent::KeyPress, Qt::Key(key[0]),
                                      Qt::NoModifier, key);
                                keyOn(w->windowHandle(), QEvent::KeyRelease, Qt::Key(key[0]),
                                      Qt::NoModifier, key);
                            }
                            text = boxText(w, "txtPubTime");
                            yearStayed = p.context.screen(ScreenId::frmPubTime).shown();
                            showings = p.host.showings() - showings;
                            p.host.endProgram();
                        }}});
        const char* when = yearUp ? "with the year screen up again" : "with no screen up";
        EXPECT_EQ(failure, "") << when;
        EXPECT_EQ(text.toStdString(), "1980") << when;
        EXPECT_TRUE(yearStayed) << when;
        EXPECT_EQ(showings, 0) << when << ": a message or screen came while the year was typed";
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
