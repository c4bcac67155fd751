/*
 * Plays scripted answers on the publication and description screens and compares three things: the
 * widgets, the controls held by the screen, and the outcome it records. showWith shows one screen
 * with its script and returns an empty string when the script went as planned. Screens live as
 * long as their UiProgram, so a second showing in the same test starts from the ticks the first
 * one left. Pending events are processed before the tests ask for windows left open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "qt_driver.h"
#include "qt_host.h"

namespace brelin::test {
namespace {

// Shows frmPub three times in one program. In 2012 chk3 makes up for the unticked chk1; in 2011
// the same user choice fails because chk3 is cleared; ticking chk1 again then passes.
TEST(PublicationDialogs, PrintedMatterTicksPersistAcrossNamesWhileTheElectronicBoxResets) {
    UiProgram p;
    p.state.PubYear = 2012;
    QString failure =
        p.showWith(ScreenId::frmPub,
                   {{"frmPub", [&](QWidget* w) {
                         EXPECT_EQ(w->windowTitle(), "frmPub");
                         // A fresh screen starts with chk1 and chk2 ticked and chk3 clear, so each
                         // choose below is a single change from that state.
                         EXPECT_TRUE(named<QCheckBox>(w, "chk1")->isChecked());
                         EXPECT_TRUE(named<QCheckBox>(w, "chk2")->isChecked());
                         EXPECT_FALSE(named<QCheckBox>(w, "chk3")->isChecked());
                         EXPECT_FALSE(unavailable(named(w, "chk3")));
                         choose(w, "chk1");  // untick
                         choose(w, "chk3");  // tick: electronic publication alone passes from 2012
                         // The screen's controls must follow the widgets at once, before Next is
                         // clicked, since the outcome is checked against these ticks.
                         EXPECT_FALSE(p.context.screen(ScreenId::frmPub).control("chk1").checked);
                         EXPECT_TRUE(p.context.screen(ScreenId::frmPub).control("chk3").checked);
                         click(w, "cmdNext");
                     }}});
    EXPECT_EQ(failure, "");
    EXPECT_EQ(p.context.screen(ScreenId::frmPub).ScreenOutcome, "pass");

    // The next name, of 2011: chk1 is as the user left it, chk3 cleared and out of reach.
    p.state.PubYear = 2011;
    // With chk1 clear and chk3 cleared by the year, the tick on chk2 is not enough: Next opens the
    // verdict, and Back there ends the showing.
    failure =
        p.showWith(ScreenId::frmPub, {{"frmPub",
                                       [&](QWidget* w) {
                                           EXPECT_FALSE(named<QCheckBox>(w, "chk1")->isChecked());
                                           EXPECT_TRUE(named<QCheckBox>(w, "chk2")->isChecked());
                                           EXPECT_FALSE(named<QCheckBox>(w, "chk3")->isChecked());
                                           EXPECT_TRUE(unavailable(named(w, "chk3")));
                                           EXPECT_EQ(named<QLabel>(w, "lblNote4")->text(),
                                                     "Seed exchange lists are not acceptable.");
                                           click(w, "cmdNext");
                                       }},
                                      {"frmInvalid", clicks("cmdBack")}});
    EXPECT_EQ(failure, "");
    // Back on a verdict yields Again, while the failed outcome stays recorded on the screen.
    EXPECT_EQ(p.state.NavResult, NavResult::Again);
    EXPECT_EQ(p.context.screen(ScreenId::frmPub).ScreenOutcome, "fail");

    // The year is still 2011, so the new tick on chk1 is the one difference from the failing
    // answer.
    failure =
        p.showWith(ScreenId::frmPub, {{"frmPub", [&](QWidget* w) {
                                           EXPECT_FALSE(named<QCheckBox>(w, "chk1")->isChecked());
                                           choose(w, "chk1");
                                           click(w, "cmdNext");
                                       }}});
    EXPECT_EQ(failure, "");
    EXPECT_EQ(p.context.screen(ScreenId::frmPub).ScreenOutcome, "pass");
    QApplication::processEvents();
    EXPECT_EQ(windowsLeftOpen(), "");
}

// The two steps overlap: clicking Help runs the notes dialog inside the click, so the second step
// is played in the middle of the first.
TEST(PublicationDialogs, DescIllustrationTickIsGoneWhenItsNotesClose) {
    UiProgram p;
    // For this kind of name chk3 can be ticked in 1900. A year in which it is unavailable would
    // leave no tick to lose.
    p.state.PubYear = 1900;
    p.state.RankKind = 5;
    // Tells the two overlapping steps apart: still false while the notes are up, true once the
    // click on Help has come back.
    bool returned = false;
    const QString failure = p.showWith(
        ScreenId::frmDesc,
        {{"frmDesc",
          [&](QWidget* w) {
              EXPECT_TRUE(named<QCheckBox>(w, "chk1")->isChecked());
              EXPECT_FALSE(unavailable(named(w, "chk3")));
              choose(w, "chk3");
              choose(w, "chk2");
              EXPECT_TRUE(named<QCheckBox>(w, "chk3")->isChecked());
              click(w, "cmdHelp");  // returns when the notes have closed
              returned = true;
              EXPECT_TRUE(w->isVisible());
              // Reactivation clears chk3 alone. The tick chk1 started with and the one the user
              // gave chk2 both survive, in the widgets as well.
              EXPECT_FALSE(named<QCheckBox>(w, "chk3")->isChecked());
              EXPECT_FALSE(p.context.screen(ScreenId::frmDesc).control("chk3").checked);
              EXPECT_TRUE(named<QCheckBox>(w, "chk1")->isChecked());
              EXPECT_TRUE(named<QCheckBox>(w, "chk2")->isChecked());
              // The notes' step left Back here, so Forward proves that the question was activated
              // again before the click returned.
              EXPECT_EQ(p.state.NavResult, NavResult::Forward);
              click(w, "cmdNext");
          }},
         {"frmDesNotes", [&](QWidget* w) {
              EXPECT_FALSE(returned);
              EXPECT_EQ(w->windowTitle(), "frmDesNotes");
              EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 255, 255));
              auto* band = named<QFrame>(w, "band");
              ASSERT_NE(band, nullptr);
              EXPECT_EQ(band->palette().color(QPalette::Window), QColor(0, 255, 255));
              EXPECT_TRUE(p.host.dialog(ScreenId::frmDesc)->isVisible());  // stays behind
              p.state.NavResult = NavResult::Back;  // the reactivation must reset it
              click(w, "cmdCancel");
          }}});
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(returned);
    EXPECT_EQ(p.context.screen(ScreenId::frmDesc).ScreenOutcome, "pass");
    QApplication::processEvents();
    EXPECT_EQ(windowsLeftOpen(), "");
}

// Switches between the options both by click and by setChecked, so the panel has to follow the
// selection itself and not the mouse.
TEST(PublicationDialogs, PiecemealBoxIsBareAndFollowsTheOption) {
    UiProgram p;
    p.state.PubYear = 1990;
    p.state.ArticleRef = "33.1";
    const QString failure =
        p.showWith(ScreenId::frmDescrPiecemeal,
                   {{"frmDescrPiecemeal",
                     [&](QWidget* w) {
                         // opt1 is the starting choice, and under it the panel with its box and
                         // label is hidden.
                         EXPECT_TRUE(named<QRadioButton>(w, "opt1")->isChecked());
                         EXPECT_FALSE(visible(w, "sha1"));
                         EXPECT_FALSE(visible(w, "chk1"));
                         EXPECT_FALSE(visible(w, "lbl1"));

                         choose(w, "opt2");
                         EXPECT_TRUE(visible(w, "sha1"));
                         EXPECT_TRUE(visible(w, "chk1"));
                         EXPECT_TRUE(visible(w, "lbl1"));
                         QCheckBox* chk1 = named<QCheckBox>(w, "chk1");
                         auto* lbl1 = named<QLabel>(w, "lbl1");
                         // A bare box: no caption of its own, but a spoken name from the label
                         // beside it.
                         EXPECT_TRUE(chk1->text().isEmpty());
                         // There is no separate caption widget either, so the accessible name is
                         // all that tells a screen reader what the box is for.
                         EXPECT_EQ(captionIfAny(chk1), nullptr);
                         EXPECT_EQ(chk1->accessibleName(), lbl1->text());
                         // Positions are mapped to the dialog first, because a widget's own
                         // coordinates are relative to its parent and could not be compared
                         // otherwise.
                         const QRect boxArea(chk1->mapTo(w, QPoint(0, 0)), chk1->size());
                         const QRect labelArea(lbl1->mapTo(w, QPoint(0, 0)), lbl1->size());
                         // The box must end before the label begins, and their rows must overlap.
                         // A box on rows 10 to 22 beside a label on rows 8 to 24 would do: 8 is
                         // above 22 and 10 is above 24.
                         EXPECT_LT(boxArea.right(), labelArea.left());
                         EXPECT_LT(labelArea.top(), boxArea.bottom());
                         EXPECT_LT(boxArea.top(), labelArea.bottom());

                         // A tick is set first so that the switch to opt1 has something to clear;
                         // hiding the panel alone would leave it behind.
                         choose(w, "chk1");
                         EXPECT_TRUE(chk1->isChecked());
                         choose(w, "opt1");
                         EXPECT_FALSE(visible(w, "sha1"));
                         EXPECT_FALSE(visible(w, "chk1"));
                         EXPECT_FALSE(chk1->isChecked());

                         // Selected without a click, as the keyboard or a screen reader does.
                         named<QRadioButton>(w, "opt2")->setChecked(true);
                         EXPECT_TRUE(visible(w, "sha1"));
                         EXPECT_TRUE(visible(w, "chk1"));
                         // The tick cleared under opt1 must not come back when the panel does.
                         EXPECT_FALSE(chk1->isChecked());
                         // opt2 with its box unticked fails, which is why the script goes on to a
                         // verdict.
                         click(w, "cmdNext");
                     }},
                    {"frmInvalid", clicks("cmdNewName")}});
    EXPECT_EQ(failure, "");
    EXPECT_EQ(p.context.screen(ScreenId::frmDescrPiecemeal).ScreenOutcome, "fail");
    // New Name on the verdict gives Forward, unlike Back, which gives Again.
    EXPECT_EQ(p.state.NavResult, NavResult::Forward);
    QApplication::processEvents();
    EXPECT_EQ(windowsLeftOpen(), "");
}

// Opens and closes the panel once in each way, by setChecked and by click, and then answers with
// the illegitimate option.
TEST(PublicationDialogs, IllegitimateBasionymPanelFollowsTheOption) {
    UiProgram p;
    const QString failure =
        p.showWith(ScreenId::frmBasIllegit,
                   {{"frmBasIllegit", [&](QWidget* w) {
                         EXPECT_TRUE(named<QRadioButton>(w, "optLegit")->isChecked());
                         EXPECT_FALSE(visible(w, "sha1"));
                         // setChecked emits toggled but not clicked, so a panel tied to the click
                         // alone would stay hidden here.
                         named<QRadioButton>(w, "optIllegit")->setChecked(true);
                         EXPECT_TRUE(visible(w, "sha1"));
                         EXPECT_TRUE(visible(w, "lbl1"));
                         EXPECT_TRUE(visible(w, "lbl2"));
                         EXPECT_EQ(named<QFrame>(w, "sha1")->palette().color(QPalette::Window),
                                   QColor(255, 255, 128));
                         choose(w, "optLegit");
                         EXPECT_FALSE(visible(w, "sha1"));
                         // The panel was just closed by optLegit, so the option is chosen again to
                         // make Next record the illegitimate outcome. No verdict follows in the
                         // script.
                         choose(w, "optIllegit");
                         click(w, "cmdNext");
                     }}});
    EXPECT_EQ(failure, "");
    EXPECT_EQ(p.context.screen(ScreenId::frmBasIllegit).ScreenOutcome, "illegit");
    QApplication::processEvents();
    EXPECT_EQ(windowsLeftOpen(), "");
}

}  // namespace
}  // namespace brelin::test
