/*
 * Drives the conserve question, its notes and the unlist screen as real dialogs, through scripted
 * steps that pair a window's name with what is done in it. A run of showWith plays the steps and
 * gives back an empty string when they went as listed; outcomes are then read from the program's
 * state and the screens' records. Every test builds its own UiProgram, so nothing passes from one
 * test to another, while runs within a test share records, state and dialogs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "qt_driver.h"

namespace brelin::test {
namespace {

// Shows one screen three times on one program. Option3 is checked at first, Option1 is chosen for
// the first name and must be checked at the second, and Option3 chosen there must be checked at
// the third.
TEST(StatusDialogs, ConserveOptionIsKeptAcrossNames) {
    UiProgram p;
    // A reference to the live record, so the outcome read after each showing is the one that
    // showing left.
    const Screen& conserve = p.context.screen(ScreenId::frmConserve);

    p.state.RankKind = 1;
    EXPECT_EQ(p.showWith(ScreenId::frmConserve,
                         {{"frmConserve",
                           [&](QWidget* w) {
                               EXPECT_EQ(w->windowTitle(), "frmConserve");
                               EXPECT_TRUE(named<QRadioButton>(w, "Option3")->isChecked());
                               EXPECT_FALSE(named<QRadioButton>(w, "Option1")->isChecked());
                               EXPECT_TRUE(named<QLabel>(w, "lblInfo1")->isVisible());
                               choose(w, "Option1");
                               click(w, "cmdNext");
                           }}}),
              "");
    EXPECT_EQ(conserve.ScreenOutcome, "conserve");

    // Only the kind changes here; the choice made for the name before is left alone, which is what
    // the next showing tests.
    p.state.RankKind = 5;  // the next name
    EXPECT_EQ(p.showWith(ScreenId::frmConserve,
                         {{"frmConserve",
                           [&](QWidget* w) {
                               EXPECT_TRUE(named<QRadioButton>(w, "Option1")->isChecked());
                               EXPECT_FALSE(named<QRadioButton>(w, "Option3")->isChecked());
                               EXPECT_FALSE(named<QLabel>(w, "lblInfo1")->isVisible());
                               choose(w, "Option3");
                               click(w, "cmdNext");
                           }}}),
              "");
    EXPECT_EQ(conserve.ScreenOutcome, "neither");

    // Nothing is chosen this time and the screen is left by Back, so the outcome must still be
    // "neither", as the second showing left it.
    EXPECT_EQ(p.showWith(ScreenId::frmConserve,
                         {{"frmConserve",
                           [&](QWidget* w) {
                               EXPECT_TRUE(named<QRadioButton>(w, "Option3")->isChecked());
                               EXPECT_FALSE(named<QRadioButton>(w, "Option1")->isChecked());
                               click(w, "cmdBack");
                           }}}),
              "");
    EXPECT_EQ(conserve.ScreenOutcome, "neither");
    EXPECT_EQ(p.state.NavResult, NavResult::Back);
    // Three showings, one dialog: the host shows the same one again instead of building another.
    EXPECT_EQ(p.host.dialogsBuilt(), 1);
}

// Walks from the question to its notes, back to the question, and on to the Incorrect verdict that
// Option2 leads to.
TEST(StatusDialogs, ConserveNotesOpenOverConserveAndReturnToItUnchanged) {
    UiProgram p;
    p.state.RankKind = 3;
    p.state.ArticleRef = "14";
    // Set in the callback that sees the question again, and checked in the last step, so the
    // verdict cannot pass for reached without the return.
    bool returned = false;
    const auto steps = std::vector<UiStep>{
        {"frmConserve",
         [&](QWidget* w) {
             // Not the option a new program starts with, so finding it checked after the notes
             // shows that the choice was kept, not set afresh.
             choose(w, "Option2");
             click(w, "cmdHelp");
         }},
        {"frmConserveNotes",
         [&](QWidget* w) {
             EXPECT_EQ(w->windowTitle(), "frmConserveNotes");
             EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 255, 255));
             auto* band = named<QFrame>(w, "band");
             // A failed ASSERT leaves only this lambda, before cmdCancel is clicked.
             ASSERT_NE(band, nullptr);
             EXPECT_EQ(band->palette().color(QPalette::Window), QColor(0, 255, 255));
             // A genus: the five protections, one a line, and no combinations note.
             EXPECT_FALSE(named<QLabel>(w, "lblFam")->isVisible());
             EXPECT_TRUE(named<QLabel>(w, "lblGen")->isVisible());
             EXPECT_FALSE(named<QLabel>(w, "lblSp")->isVisible());
             EXPECT_TRUE(named<QLabel>(w, "lblRestore")->isVisible());
             EXPECT_EQ(named<QLabel>(w, "lblGen")->text(),
                       "All names based on the same type  Any other names listed\nAll homonyms\n"
                       "Competing typification\nCompeting orhography");
             // The question stays up beneath the notes.
             EXPECT_TRUE(p.host.dialog(ScreenId::frmConserve)->isVisible());
             EXPECT_EQ(p.host.stack().size(), 2u);
             p.state.NavResult = NavResult::Again;  // whatever it holds, the question resets it
             click(w, "cmdCancel");
             // The return to the question has no step of its own in the list. Its checks wait here
             // until the stack is down from two screens to one, and the callback must click
             // cmdNext itself for the flow to reach frmIncorrect.
             whenDepth(p.host, 1, [&] {
                 QDialog* c = p.host.dialog(ScreenId::frmConserve);
                 EXPECT_TRUE(c->isVisible());
                 EXPECT_FALSE(p.host.dialog(ScreenId::frmConserveNotes)->isVisible());
                 EXPECT_TRUE(named<QRadioButton>(c, "Option2")->isChecked());
                 EXPECT_FALSE(named<QRadioButton>(c, "Option1")->isChecked());
                 EXPECT_FALSE(named<QRadioButton>(c, "Option3")->isChecked());
                 EXPECT_FALSE(named<QLabel>(c, "lblInfo1")->isVisible());
                 // The Again planted while the notes were up must be gone by now.
                 EXPECT_EQ(p.state.NavResult, NavResult::Forward);
                 returned = true;
                 click(c, "cmdNext");
             });
         }},
        {"frmIncorrect",
         [&](QWidget* w) {
             EXPECT_TRUE(returned);
             EXPECT_EQ(named<QLineEdit>(w, "txtArt")->text(), "14");
             click(w, "cmdNewName");
         }},
    };
    EXPECT_EQ(p.showWith(ScreenId::frmConserve, steps), "");
    EXPECT_TRUE(returned);
    EXPECT_EQ(p.context.screen(ScreenId::frmConserve).ScreenOutcome, "reject");
    EXPECT_EQ(p.state.NavResult, NavResult::Forward);
}

// Checks that the window can be resized and that it opens at the left and top held in its record.
TEST(StatusDialogs, ConserveUnlistIsResizableAtItsOwnPlace) {
    UiProgram p;
    const Screen& s = p.context.screen(ScreenId::frmConserveUnlist);
    EXPECT_EQ(
        p.showWith(ScreenId::frmConserveUnlist,
                   {{"frmConserveUnlist",
                     [&](QWidget* w) {
                         EXPECT_EQ(w->windowTitle(), "frmConserveUnlist");
                         // A window of fixed size would have equal minimum and maximum sizes.
                         EXPECT_NE(w->minimumSize(), w->maximumSize());
                         const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
                         // The offscreen display is large enough for the place to be kept.
                         EXPECT_GE(area.width(), s.left + w->width());
                         EXPECT_GE(area.height(), s.top + w->height());
                         // The place counts from the corner of the available area, not of the
                         // display: with the area starting at (0, 30), a left of 100 and a top of
                         // 110 would mean (100, 140).
                         EXPECT_EQ(w->pos(), area.topLeft() + QPoint(s.left, s.top));
                         EXPECT_EQ(
                             named<QLabel>(w, "lblQuery")->text(),
                             "   Is there an earlier legitimate synonym not listed as rejected?");
                         click(w, "cmdBack");
                     }}}),
        "");
    EXPECT_EQ(p.state.NavResult, NavResult::Back);
}

}  // namespace
}  // namespace brelin::test
