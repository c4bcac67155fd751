#include "return_key.h"

namespace brelin::test {

// Screens with several buttons that take Return, and no default in their record.
const std::vector<ReturnPress>& returnPresses() {
    static const std::vector<ReturnPress> rows = {
        // From an option or a tick box: the first answer button after it.
        {ScreenId::frmConserve, "", "cmdNext"},
        {ScreenId::frmConserve, "Option1", "cmdNext"},
        {ScreenId::frmNameOfGenus, "", "cmdNext"},
        {ScreenId::frmNameOfSp, "chk3", "cmdNext"},
        {ScreenId::frmDesc, "", "cmdNext"},
        // From a button that takes Return: that button.
        {ScreenId::frmConserve, "cmdHelp", "cmdHelp"},
        {ScreenId::frmNameOfFamLegit, "", "cmdYes"},
        {ScreenId::frmPriority, "cmdAuthorNotes", "cmdAuthorNotes"},
        {ScreenId::frmBotSplash, "cmdExit", "cmdExit"},
        // From Back, which does not: the first such button after where the keyboard started,
        // No after Yes, Exit after New name.
        {ScreenId::frmConserve, "cmdBack", "cmdNext"},
        {ScreenId::frmNameOfFamLegit, "cmdBack", "cmdNo"},
        {ScreenId::frmPriority, "cmdBack", "cmdNo"},
        {ScreenId::frmIncorrect, "cmdBack", "cmdExit"},
        {ScreenId::frmIncorrect, "txtArt", "cmdExit"},
        // ... which is the unavailable Special cases here: nothing.
        {ScreenId::frmCombBas, "cmdBack", ""},
        // A help screen's one button in its band.
        {ScreenId::frmConserveNotes, "", "cmdCancel"},
    };
    return rows;
}

}  // namespace brelin::test
