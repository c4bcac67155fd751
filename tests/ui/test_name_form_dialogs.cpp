/*
 * Runs scripted users through the dialogs that ask about a name's form, and checks both what the
 * dialogs show and the state they leave. A script is a list of steps, each naming a dialog and
 * holding the actions and checks to run while it is up. The driver has to be started before
 * runNameFormStage is called, because that call comes back only when the dialogs have been
 * answered. One driver can span several runs, and its failure and finished results are read after
 * the last of them. Screens and dialogs belong to the test's UiProgram, so ticks carry over
 * between runs within a test.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "mdl_main.h"
#include "qt_driver.h"

namespace brelin::test {
namespace {

// Two names go through one script: the first run takes the genus question and its verdict, the
// second takes the genus question again with a different year.
TEST(NameFormDialogs, GenusTicksStayForTheNextName) {
    UiProgram p;
    p.state.RankKind = 3;
    p.state.PubYear = 1980;
    QWidget* genus = nullptr;
    const auto steps = std::vector<UiStep>{
        {"frmNameOfGenus",
         [&](QWidget* w) {
             // Kept for the later steps, which check that this dialog is hidden under the verdict
             // and is the one shown again.
             genus = w;
             EXPECT_EQ(boxCaption(w, "chk2"),
                       "Coincident with a Latin technical term in use when published?");
             EXPECT_TRUE(visible(w, "lblInfo"));
             choose(w, "chk1");
             choose(w, "chk3");
             click(w, "cmdNext");
         }},
        {"frmInvalid",
         [&](QWidget* w) {
             EXPECT_FALSE(genus->isVisible());  // hidden before the verdict came up
             EXPECT_EQ(boxText(w, "txtArt"), "20");
             click(w, "cmdNewName");
         }},
        {"frmNameOfGenus",
         [&](QWidget* w) {
             EXPECT_EQ(w, genus);  // one dialog, only hidden in between
             EXPECT_TRUE(ticked(w, "chk1"));
             EXPECT_FALSE(ticked(w, "chk2"));
             EXPECT_TRUE(ticked(w, "chk3"));
             EXPECT_FALSE(ticked(w, "chk4"));
             EXPECT_EQ(boxCaption(w, "chk2"),
                       "Coincident with a Latin technical term in use when published, and not "
                       "combined with a species?");
             // Choosing acts like a click, so a box that is already ticked is cleared. Both ticks
             // of the first name go, all four boxes are then clear, and Next passes without a
             // verdict.
             choose(w, "chk1");
             choose(w, "chk3");
             click(w, "cmdNext");
         }},
    };
    UiDriver driver(p.host, steps);
    driver.start();
    runNameFormStage(p.context);
    // New Name on the verdict ends the check. The flag is lowered by hand before the second run,
    // so that its value afterwards belongs to the second name alone.
    EXPECT_TRUE(p.state.CheckEnded);
    // The next name: a genus of 1911.
    p.state.CheckEnded = false;
    // The year alone picks the other caption of chk2: 1980 gave the short question, 1911 gives the
    // one that adds the species clause.
    p.state.PubYear = 1911;
    runNameFormStage(p.context);
    EXPECT_EQ(driver.failure(), "");
    EXPECT_TRUE(driver.finished());
    EXPECT_FALSE(p.state.CheckEnded);
    EXPECT_EQ(p.context.screen(ScreenId::frmNameOfGenus).ScreenOutcome, "pass");
    // Read from the screen's own control, not the widget: clearing the box in the dialog must have
    // reached it.
    EXPECT_FALSE(p.context.screen(ScreenId::frmNameOfGenus).control("chk1").checked);
    EXPECT_EQ(windowsLeftOpen(), "");
}

// The notes are opened from the question's own step, and the rest of the question's script runs
// from inside the notes' step once they have closed.
TEST(NameFormDialogs, NotesOverTheQuestionReturnToItUnchanged) {
    UiProgram p;
    p.state.RankKind = 5;
    // Set in the deferred block below; without it the test could pass with those checks never run.
    bool cameBack = false;
    const auto steps = std::vector<UiStep>{
        {"frmNameOfSp",
         [&](QWidget* w) {
             choose(w, "chk2");
             click(w, "cmdHelp");
         }},
        {"frmOrthSpHelp", [&](QWidget* w) {
             QWidget* question = p.host.dialog(ScreenId::frmNameOfSp);
             EXPECT_TRUE(question->isVisible());  // the question stays up beneath its notes
             EXPECT_EQ(w->windowTitle(), "frmOrthSpHelp");
             // Colours are read from the palettes, so this checks what the dialog asks for and not
             // the painted pixels.
             EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 255, 255));
             auto* band = named<QFrame>(w, "band");
             ASSERT_NE(band, nullptr);
             EXPECT_EQ(band->palette().color(QPalette::Window), QColor(0, 255, 255));
             auto* cancel = named<QPushButton>(w, "cmdCancel");
             ASSERT_NE(cancel, nullptr);
             EXPECT_EQ(cancel->text(), "Cancel");
             EXPECT_TRUE(band->isAncestorOf(cancel));
             EXPECT_EQ(p.host.stack().size(), 2u);
             // The question's activation must run again when the notes close.
             p.state.NavResult = NavResult::Again;
             click(w, "cmdCancel");
             // The question can be examined only when the notes are off the stack and no longer
             // shown, so these checks wait for both conditions and do not follow the click
             // directly.
             whenReady(
                 p.host,
                 [&] {
                     return p.host.stack().size() == 1 &&
                            !p.context.screen(ScreenId::frmOrthSpHelp).shown();
                 },
                 [&, question] {
                     EXPECT_TRUE(question->isVisible());
                     EXPECT_TRUE(ticked(question, "chk2"));
                     EXPECT_FALSE(ticked(question, "chk1"));
                     EXPECT_FALSE(ticked(question, "chk3"));
                     // Again was planted just before the notes closed, so finding Forward shows
                     // that the activation ran and set it anew.
                     EXPECT_EQ(p.state.NavResult, NavResult::Forward);
                     cameBack = true;
                     click(question, "cmdBack");
                 });
         }}};
    EXPECT_EQ(p.showWith(ScreenId::frmNameOfSp, steps), "");
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(p.state.NavResult, NavResult::Back);
    EXPECT_TRUE(p.context.screen(ScreenId::frmNameOfSp).control("chk2").checked);
    EXPECT_EQ(windowsLeftOpen(), "");
}

// Follows one question through two verdicts: No opens the follow-up, opt2 there leads to
// frmInvalid with 18.1, Back returns to the follow-up, and opt1 then leads to frmIllegit with
// 18.3.
TEST(NameFormDialogs, FollowUpVerdictBackShowsTheFollowUpWithItsOption) {
    UiProgram p;
    p.state.RankKind = 1;
    const auto steps = std::vector<UiStep>{
        {"frmNameOfFamLegit",
         [&](QWidget* w) {
             // Rank 1 shows the alternative question and lblnote2. Rank 2 swaps the notes and
             // hides the alternative, as the next test checks.
             EXPECT_TRUE(visible(w, "lblQuery2"));
             EXPECT_TRUE(visible(w, "lblnote2"));
             EXPECT_FALSE(visible(w, "lblnote3"));
             click(w, "cmdNo");
         }},
        {"frmNameOfFamInval",
         [&](QWidget* w) {
             EXPECT_TRUE(ticked(w, "opt1"));
             choose(w, "opt2");
             click(w, "cmdNext");
         }},
        {"frmInvalid",
         [&](QWidget* w) {
             EXPECT_FALSE(p.host.dialog(ScreenId::frmNameOfFamInval)->isVisible());
             EXPECT_EQ(p.host.stack().size(), 2u);  // opened from inside the follow-up's answer
             EXPECT_EQ(boxText(w, "txtArt"), "18.1");
             click(w, "cmdBack");
         }},
        {"frmNameOfFamInval",
         [&](QWidget* w) {
             // The option is the user's last choice and not opt1, which was selected when the
             // follow-up first opened.
             EXPECT_TRUE(ticked(w, "opt2"));
             EXPECT_FALSE(ticked(w, "opt1"));
             choose(w, "opt1");
             click(w, "cmdNext");
         }},
        {"frmIllegit",
         [&](QWidget* w) {
             EXPECT_EQ(boxText(w, "txtArticle"), "18.3");
             click(w, "cmdNewName");
         }},
    };
    UiDriver driver(p.host, steps);
    driver.start();
    runNameFormStage(p.context);
    EXPECT_EQ(driver.failure(), "");
    EXPECT_TRUE(driver.finished());
    EXPECT_TRUE(p.state.CheckEnded);
    // The Back pressed on the first verdict leaves no trace: New Name on the second one decides
    // the result.
    EXPECT_EQ(p.state.NavResult, NavResult::Forward);
    EXPECT_EQ(windowsLeftOpen(), "");
}

TEST(NameFormDialogs, SubdivisionOfAFamilyKeepsTheRectangleSize) {
    UiProgram p;
    // Starts at an impossible height, so the last check can tell that the first step really
    // measured the rectangle.
    int familyHeight = -1;
    auto rectangle = [](QWidget* w) { return named(w, "shaname"); };
    const auto steps = std::vector<UiStep>{
        {"frmNameOfFamLegit",
         [&](QWidget* w) {
             familyHeight = rectangle(w)->height();
             click(w, "cmdBack");
         }},
        {"frmNameOfFamLegit",
         [&](QWidget* w) {
             auto* alternative = named<QLabel>(w, "lblQuery2");
             ASSERT_NE(alternative, nullptr);
             EXPECT_FALSE(alternative->isVisible());
             // A Qt layout normally gives a hidden widget no space. Keeping the label's size
             // reserved is what holds the rectangle at the height measured for rank 1.
             EXPECT_TRUE(alternative->sizePolicy().retainSizeWhenHidden());
             EXPECT_EQ(rectangle(w)->height(), familyHeight);
             EXPECT_FALSE(visible(w, "lblnote2"));
             EXPECT_TRUE(visible(w, "lblnote3"));
             click(w, "cmdBack");
         }},
    };
    UiDriver driver(p.host, steps);
    driver.start();
    // The rank is set before each run, and both runs use the same dialog, so the second height can
    // be compared with the first.
    p.state.RankKind = 1;
    runNameFormStage(p.context);
    p.state.RankKind = 2;
    runNameFormStage(p.context);
    EXPECT_EQ(driver.failure(), "");
    EXPECT_TRUE(driver.finished());
    EXPECT_GT(familyHeight, 0);
    EXPECT_EQ(p.state.NavResult, NavResult::Back);
}

}  // namespace
}  // namespace brelin::test
