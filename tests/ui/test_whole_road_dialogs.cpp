#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "qt_driver.h"

namespace brelin::test {
namespace {

std::function<void(QWidget*)> press(const char* button) {
    return clicks(button);
}

// A whole name on the real dialogs: the species of 1980, every answer passing, to the
// Correct verdict, New Name, and the rank screen again with "Species" still selected.
TEST(WholeRoadDialogs, SpeciesOf1980FromTitleToCorrectAndNewName) {
    UiProgram p;
    const QString result = p.runWith({
        {"frmBotSplash", press("cmdNext")},
        {"frmRank",
         [](QWidget* w) {
             choose(w, "optSpecies");
             click(w, "cmdNext");
         }},
        {"frmPubTime",
         [](QWidget* w) {
             type(w, "txtPubTime", "1980");
             click(w, "cmdNext");
         }},
        {"frmConserve", press("cmdNext")},
        {"frmNameOfSp", press("cmdNext")},
        {"frmValidPartner", press("cmdYes")},
        {"frmPub",
         [](QWidget* w) {
             EXPECT_TRUE(named<QCheckBox>(w, "chk1")->isChecked());
             EXPECT_TRUE(unavailable(named<QCheckBox>(w, "chk3")));
             click(w, "cmdNext");
         }},
        {"frmAuthAccept", press("cmdYes")},
        {"frmKindOfName", press("cmdNext")},
        {"frmDesc", press("cmdNext")},
        {"frmTypeRequired", press("cmdYes")},
        {"frmDescrPiecemeal", press("cmdNext")},
        {"frmSuperfl", press("cmdNo")},
        {"frmHomoName", press("cmdNo")},
        {"frmCombLegit", press("cmdYes")},
        {"frmKnownTaxon", press("cmdYes")},
        {"frmPriority", press("cmdYes")},
        {"frmCorrect",
         [](QWidget* w) {
             EXPECT_EQ(w->windowTitle(), "frmCorrect");
             EXPECT_EQ(named<QLabel>(w, "lblTitle")->text(), "THE NAME IS CORRECT");
             click(w, "cmdNewName");
         }},
        {"frmRank",
         [&](QWidget* w) {
             EXPECT_TRUE(named<QRadioButton>(w, "optSpecies")->isChecked());
             p.host.endProgram();
         }},
    });
    EXPECT_EQ(result, "");
    EXPECT_EQ(p.state.RankKind, 5);
    // Screens the road never reached cost nothing: no record, no dialog.
    for (ScreenId unreached : {ScreenId::frmNameOfGenus, ScreenId::frmInvalid,
                               ScreenId::frmTypeNotes, ScreenId::frmAutonym}) {
        EXPECT_FALSE(p.context.built(unreached)) << screenName(unreached);
        EXPECT_EQ(p.host.dialog(unreached), nullptr) << screenName(unreached);
    }
    // The homonymy stage writes into frmHomoSub's slot, so its record exists; its dialog
    // does not.
    EXPECT_EQ(p.host.dialog(ScreenId::frmHomoSub), nullptr);
    EXPECT_EQ(p.host.dialogsBuilt(), 18);
}

}  // namespace
}  // namespace brelin::test
