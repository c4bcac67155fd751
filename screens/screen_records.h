#pragma once

#include "articles.h"
#include "screen_record.h"
#include "verdict_screen.h"

namespace brelin::records {

// The records of the question, help and verdict screens, each in the file named after its
// screen.
ScreenRecord frmNameOfFamLegit();
ScreenRecord frmNameOfFamInval();
ScreenRecord frmNameOfGenus();
ScreenRecord frmNameOfSubgen();
ScreenRecord frmOrthHelp();
ScreenRecord frmNameOfSp();
ScreenRecord frmNameOfInfrasp();
ScreenRecord frmOrthSpHelp();
ScreenRecord frmNameOfHybGen();
ScreenRecord frmNameOfHybGenRight();
ScreenRecord frmNameOfHybGenCorrect();
ScreenRecord frmHybParent();
ScreenRecord frmNameOfHybSp();
ScreenRecord frmHybRank();
ScreenRecord frmHybGenHelp();
ScreenRecord frmHybSpHelp();
ScreenRecord frmValidPartner();
ScreenRecord frmIncludeType();
ScreenRecord frmRepeat();
ScreenRecord frmRepeatIllegit();
ScreenRecord frmIncludeTypeFam();
ScreenRecord frmRepeatFam();
ScreenRecord frmPub();
ScreenRecord frmAuthAccept();
ScreenRecord frmKindOfName();
ScreenRecord frmBasIllegit();
ScreenRecord frmCombMade();
ScreenRecord frmCombBas();
ScreenRecord frmCombNotes();
ScreenRecord frmDesc();
ScreenRecord frmTypeRequired();
ScreenRecord frmTypeCit();
ScreenRecord frmDescrPiecemeal();
ScreenRecord frmDesNotes();
ScreenRecord frmTypeNotes();
ScreenRecord frmProscribed();
ScreenRecord frmConserve();
ScreenRecord frmConserveNotes();
ScreenRecord frmConserveUnlist();
ScreenRecord frmRelOrder();
ScreenRecord frmSuperfl();
ScreenRecord frmSuperfBas();
ScreenRecord frmHomoName();
ScreenRecord frmHomoSub();
ScreenRecord frmUnaware();
ScreenRecord frmOrthVarNotes();
ScreenRecord frmCombLegit();
ScreenRecord frmDescRank();
ScreenRecord frmRelOrderVar();
ScreenRecord frmKnownTaxon();
ScreenRecord frmPriority();
ScreenRecord frmPriorNotes();
ScreenRecord frmAuthorNotes();

// The verdicts.
VerdictRecord frmCorrect();
VerdictRecord frmIncorrect();
VerdictRecord frmInvalid();
VerdictRecord frmIllegit();
VerdictRecord frmAutonym();
VerdictRecord frmMisapplied();
VerdictRecord frmUncertainApp();

}  // namespace brelin::records
