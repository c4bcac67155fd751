/*
 * Walks modal dialogs through scripted steps, each pairing a window name with a handler that
 * checks the window and clicks the button leading onward. The handlers share the test's locals by
 * reference, so a dialog pointer caught in one step can be examined from a later one, while
 * another window lies over it. After each run the tests expect an empty string from showWith, the
 * right NavResult and no window left open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "qt_driver.h"
#include "screen.h"

namespace brelin::test {
namespace {

// The priority question opens its two help screens over itself; each closes back to the
// question, unchanged and still waiting for its answer.
TEST(LegitimacyDialogs, PriorityHelpScreensOpenOverItAndReturn) {
    UiProgram p;
    p.state.NameTerm = "epithet";
    // Filled in by the first step; the later handlers and both lambdas below rely on it.
    QDialog* priority = nullptr;
    int helpsClosed = 0;
    const QString question = QStringLiteral("Is it the earliest available epithet");

    // All three must hold before the test goes on: the question is the active modal window again,
    // it is visible, and the help screen has left the host's stack, leaving one entry.
    auto backAtPriority = [&] {
        return QApplication::activeModalWidget() == priority && priority->isVisible() &&
               p.host.stack().size() == 1;
    };
    // Runs after each help screen closes. NavResult has to be Forward each time, so opening and
    // closing help must not leave an answer behind.
    auto checkPriorityUnchanged = [&] {
        ++helpsClosed;
        EXPECT_EQ(labelText(priority, "lblText1"), question);
        EXPECT_TRUE(p.context.screen(ScreenId::frmPriority).shown());
        EXPECT_EQ(p.state.NavResult, NavResult::Forward);
    };

    // The path is question, notes, question, author notes, question, notes, question, then Yes,
    // which leads to frmCorrect.
    const auto steps = std::vector<UiStep>{
        {"frmPriority",
         [&](QWidget* w) {
             priority = qobject_cast<QDialog*>(w);
             EXPECT_EQ(w->windowTitle(), "frmPriority");
             EXPECT_EQ(labelText(w, "lblText1"), question);
             EXPECT_EQ(named<QPushButton>(w, "cmdAuthorNotes")->text(), "&Author Notes");
             click(w, "cmdHelp");
         }},
        {"frmPriorNotes",
         [&](QWidget* w) {
             // The title has one more letter than the step's name, so the two strings are not
             // interchangeable.
             EXPECT_EQ(w->windowTitle(), "frmPrioriNotes");
             EXPECT_EQ(labelText(w, "lblTitle"), "Priority");
             EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 255, 255));
             auto* band = named(w, "band");
             // A null band ends this handler here, before the next line dereferences it.
             ASSERT_NE(band, nullptr);
             EXPECT_EQ(band->palette().color(QPalette::Window), QColor(0, 255, 255));
             EXPECT_TRUE(priority->isVisible());  // the question stays up beneath
             // The wait is set up before the click that closes this window. Its continuation
             // touches only the test's locals, not w, so it does not depend on the help screen
             // still existing.
             whenReady(p.host, backAtPriority, [&] {
                 checkPriorityUnchanged();
                 click(priority, "cmdAuthorNotes");
             });
             click(w, "cmdCancel");
         }},
        {"frmAuthorNotes",
         [&](QWidget* w) {
             EXPECT_EQ(w->windowTitle(), "frmAuthorNotes");
             EXPECT_EQ(labelText(w, "lblTitle"), "Author citation");
             EXPECT_TRUE(priority->isVisible());
             whenReady(p.host, backAtPriority, [&] {
                 checkPriorityUnchanged();
                 click(priority, "cmdHelp");
             });
             click(w, "cmdCancel");
         }},
        {"frmPriorNotes",  // a help screen can be opened again and again
         [&](QWidget* w) {
             // Same wait as before, but this time the continuation answers the question instead of
             // opening help, which ends the round trips.
             whenReady(p.host, backAtPriority, [&] {
                 checkPriorityUnchanged();
                 click(priority, "cmdYes");
             });
             click(w, "cmdCancel");
         }},
        {"frmCorrect", clicks("cmdNewName")},
    };
    EXPECT_EQ(p.showWith(ScreenId::frmPriority, steps), "");
    // Each of the three continuations adds one, so 3 proves that none of them was skipped.
    EXPECT_EQ(helpsClosed, 3);
    EXPECT_EQ(p.state.NavResult, NavResult::Forward);
    EXPECT_EQ(p.context.screen(ScreenId::frmPriority).ScreenOutcome, "");
    EXPECT_FALSE(p.host.ended());
    EXPECT_EQ(windowsLeftOpen(), "");
}

// frmUnaware shows its verdict over itself and hides only when the verdict has closed.
TEST(LegitimacyDialogs, UnawareStaysUpBeneathItsVerdict) {
    UiProgram p;
    p.state.ArticleRef = "53.4";
    // Kept across both runs, so that the second can compare its dialog with the first one's.
    QDialog* unaware = nullptr;
    // Set inside the verdict's handler; without it, a verdict that never opened would leave the
    // expectations there unchecked.
    bool verdictSeen = false;
    const auto unawareSteps = std::vector<UiStep>{
        {"frmUnaware",
         [&](QWidget* w) {
             unaware = qobject_cast<QDialog*>(w);
             EXPECT_EQ(named<QPushButton>(w, "cmdYes")->text(), "&Unaware");
             EXPECT_EQ(named<QPushButton>(w, "cmdNo")->text(), "&Aware");
             click(w, "cmdYes");
         }},
        {"frmIllegit",
         [&](QWidget* w) {
             verdictSeen = true;
             EXPECT_TRUE(unaware->isVisible());
             EXPECT_TRUE(p.context.screen(ScreenId::frmUnaware).shown());
             // Two entries: the question and the verdict above it.
             EXPECT_EQ(p.host.stack().size(), 2u);
             EXPECT_EQ(named<QLineEdit>(w, "txtArticle")->text(), "53.4");
             click(w, "cmdBack");
         }},
    };
    EXPECT_EQ(p.showWith(ScreenId::frmUnaware, unawareSteps), "");
    EXPECT_TRUE(verdictSeen);
    // Stops the test if the first step never stored the dialog, as the pointer is dereferenced
    // from here on.
    ASSERT_NE(unaware, nullptr);
    EXPECT_FALSE(unaware->isVisible());
    EXPECT_EQ(p.state.NavResult, NavResult::Again);  // the verdict's Back, not overwritten
    EXPECT_EQ(windowsLeftOpen(), "");

    // Cleared so that the first run's true cannot satisfy the second run's check.
    verdictSeen = false;
    // This run uses the same program, so state carries over from the first, including NavResult at
    // Again.
    const auto awareSteps = std::vector<UiStep>{
        {"frmUnaware",
         [&](QWidget* w) {
             EXPECT_EQ(w, unaware);  // the same dialog, shown again
             click(w, "cmdNo");
         }},
        {"frmMisapplied",
         [&](QWidget* w) {
             verdictSeen = true;
             EXPECT_TRUE(unaware->isVisible());
             // ArticleRef started as 53.4, so it must have been replaced by the time this verdict
             // opens.
             EXPECT_EQ(p.state.ArticleRef, "50D.1");
             click(w, "cmdNewName");
         }},
    };
    EXPECT_EQ(p.showWith(ScreenId::frmUnaware, awareSteps), "");
    EXPECT_TRUE(verdictSeen);
    EXPECT_FALSE(unaware->isVisible());
    // The first run ended on Again, so Forward can only have been set during this one.
    EXPECT_EQ(p.state.NavResult, NavResult::Forward);
    EXPECT_EQ(windowsLeftOpen(), "");
}

// The two screens that open at a place of their own, with a border that can be resized.
TEST(LegitimacyDialogs, FixedPlaceResizableScreens) {
    for (ScreenId id : {ScreenId::frmSuperfBas, ScreenId::frmRelOrderVar}) {
        // A new program for each screen keeps the first one's state and NavResult out of the
        // second.
        UiProgram p;
        const Screen& s = p.context.screen(id);
        const auto steps = std::vector<UiStep>{
            {QString::fromLatin1(std::string(screenName(id)).c_str()), [&](QWidget* w) {
                 EXPECT_EQ(w->windowTitle().toStdString(), s.caption);
                 // A window of fixed size has equal minimum and maximum sizes, so a difference
                 // means that it can be resized in at least one direction.
                 EXPECT_NE(w->minimumSize(), w->maximumSize()) << "resizable";
                 EXPECT_EQ(named<QPushButton>(w, "cmdYes")->text(), "Yes");
                 EXPECT_EQ(named<QPushButton>(w, "cmdBack")->text(), "Back");
                 // The note and its colour are checked on this screen only; the other checks apply
                 // to both.
                 if (id == ScreenId::frmRelOrderVar) {
                     auto* note = named<QLabel>(w, "lblNote");
                     ASSERT_NE(note, nullptr);
                     EXPECT_EQ(note->palette().color(QPalette::Window), QColor(255, 255, 128));
                 }
                 click(w, "cmdBack");
             }}};
        EXPECT_EQ(p.showWith(id, steps), "") << screenName(id);
        EXPECT_EQ(p.state.NavResult, NavResult::Back);
        EXPECT_EQ(windowsLeftOpen(), "");
    }
}

}  // namespace
}  // namespace brelin::test
