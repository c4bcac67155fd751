#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

struct VerdictCase {
    ScreenId id;
    const char* caption;
    const char* title;
    Rgb titleColour;
    Rgb bandColour;
    const char* exitCaption;
};

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, RecordHoldsItsLook) {
    const VerdictCase& c = GetParam();
    Harness h;
    Screen& s = h.context.screen(c.id);
    EXPECT_EQ(s.caption, c.caption);
    EXPECT_EQ(s.kind(), ScreenKind::Verdict);
    EXPECT_EQ(s.background, colour::white);
    ASSERT_TRUE(s.band.has_value());
    EXPECT_EQ(*s.band, c.bandColour);
    EXPECT_EQ(s.control("lblTitle").caption, c.title);
    EXPECT_EQ(s.control("lblTitle").foreground, c.titleColour);
    EXPECT_TRUE(s.control("lblTitle").font.bold);
    EXPECT_EQ(s.control("cmdBack").caption, "&Back");
    EXPECT_EQ(s.control("cmdBack").place, Place::Corner);
    EXPECT_EQ(s.control("cmdNewName").caption, "&New Name");
    EXPECT_EQ(s.control("cmdNewName").place, Place::Band);
    EXPECT_EQ(s.control("cmdExit").caption, c.exitCaption);
    EXPECT_EQ(s.control("cmdExit").place, Place::Band);
}

TEST_P(Verdicts, BackLeavesAgain) {
    Harness h({{std::string(screenName(GetParam().id)), "cmdBack"}});
    h.state.NavResult = NavResult::Back;
    EXPECT_EQ(h.show(GetParam().id), "");
    EXPECT_EQ(h.state.NavResult, NavResult::Again);
    EXPECT_FALSE(h.host.ended());
}

TEST_P(Verdicts, NewNameLeavesForwardWhateverWasSetBefore) {
    for (NavResult before : {NavResult::Back, NavResult::Again}) {
        Harness h({{std::string(screenName(GetParam().id)), "cmdNewName"}});
        h.state.NavResult = before;
        EXPECT_EQ(h.show(GetParam().id), "");
        EXPECT_EQ(h.state.NavResult, NavResult::Forward);
        EXPECT_FALSE(h.host.ended());
    }
}

TEST_P(Verdicts, ExitEndsTheProgram) {
    Harness h({{std::string(screenName(GetParam().id)), "cmdExit"}});
    EXPECT_EQ(h.show(GetParam().id), "");
    EXPECT_TRUE(h.host.exited());
}

INSTANTIATE_TEST_SUITE_P(Seven, Verdicts,
                         ::testing::Values(VerdictCase{ScreenId::frmCorrect,
                                                       "frmCorrect",
                                                       "THE NAME IS CORRECT",
                                                       {0, 192, 0},
                                                       {0, 255, 0},
                                                       "&Exit"},
                                           VerdictCase{ScreenId::frmIncorrect,
                                                       "frmIncorrect",
                                                       "THE NAME IS LEGITIMATE BUT INCORRECT",
                                                       {128, 128, 0},
                                                       {255, 255, 0},
                                                       "E&xit"},
                                           VerdictCase{ScreenId::frmInvalid,
                                                       "frmInvalid ",
                                                       "THE NAME IS INVALID",
                                                       {128, 0, 128},
                                                       {192, 0, 192},
                                                       "E&xit"},
                                           VerdictCase{ScreenId::frmIllegit,
                                                       "frmIllegit",
                                                       "THE NAME IS ILLEGITIMATE",
                                                       {192, 0, 0},
                                                       {255, 0, 0},
                                                       "E&xit"},
                                           VerdictCase{ScreenId::frmAutonym,
                                                       "frmAutonym",
                                                       "THIS IS AN AUTONYM",
                                                       {0, 128, 0},
                                                       {0, 192, 0},
                                                       "E&xit"},
                                           VerdictCase{ScreenId::frmMisapplied,
                                                       "frmMisapplied",
                                                       "THIS IS A MISAPPLIED NAME",
                                                       {128, 0, 128},
                                                       {128, 0, 128},
                                                       "E&xit"},
                                           VerdictCase{ScreenId::frmUncertainApp,
                                                       "frmUncertainApp",
                                                       "THE NAME IS OF UNCERTAIN APPLICATION",
                                                       {128, 128, 0},
                                                       {255, 255, 0},
                                                       "E&xit"}),
                         [](const auto& info) { return std::string(screenName(info.param.id)); });

struct NoteCase {
    bool rankMisplaced;
    bool superfluous;
    const char* visible;
};

TEST(IncorrectVerdict, ExactlyOneNoteAndTheReference) {
    // One screen shown again and again: what an earlier showing displayed never stays.
    Harness h;
    const NoteCase cases[] = {{true, true, "lblNoRank"},
                              {false, true, "lblSuperfl"},
                              {false, false, "lblInfo"},
                              {true, false, "lblNoRank"},
                              {false, false, "lblInfo"}};
    for (const auto& c : cases) {
        h.state.RankMisplaced = c.rankMisplaced;
        h.state.IsSuperfluous = c.superfluous;
        h.state.ArticleRef = "37.1-3";
        h.host.append(
            {{"frmIncorrect", std::string(c.visible) + "?shown|txtArt?=37.1-3|cmdNewName"}});
        EXPECT_EQ(h.show(ScreenId::frmIncorrect), "");
        const Screen& s = h.context.screen(ScreenId::frmIncorrect);
        int shown = 0;
        for (const char* n : {"lblInfo", "lblSuperfl", "lblNoRank"}) shown += s.control(n).visible;
        EXPECT_EQ(shown, 1);
    }
}

TEST(Verdicts, ReferenceBoxesAndTheirTexts) {
    Harness h(
        {{"frmInvalid", "txtArt?=29, 30, 31|lblNote?=It has no status under the code.|cmdNewName"},
         {"frmIllegit", "txtArticle?=29, 30, 31|cmdNewName"},
         {"frmInvalid", "txtArt=typed over|cmdBack"},
         {"frmInvalid", "txtArt?=|cmdNewName"}});
    h.state.ArticleRef = "29, 30, 31";
    EXPECT_EQ(h.show(ScreenId::frmInvalid), "");
    EXPECT_EQ(h.show(ScreenId::frmIllegit), "");
    EXPECT_EQ(h.show(ScreenId::frmInvalid), "");
    h.state.ArticleRef.clear();
    EXPECT_EQ(h.show(ScreenId::frmInvalid), "");
}

TEST(AutonymVerdict, ComposedTexts) {
    Harness h({{"frmAutonym",
                "lblNote?=It is automatically established when a subdivision excluding the type of "
                "the genus is published.|lblNote4?=See articles 11.6, 22.1, 32.6|cmdNewName"},
               {"frmAutonym",
                "lblNote?=It is automatically established when a subdivision excluding the type of "
                "the species is published.|lblNote4?=See articles 11.6, , 32.6|cmdNewName"}});
    h.state.ParentTerm = "genus";
    h.state.ArticleRef = "22.1";
    EXPECT_EQ(h.show(ScreenId::frmAutonym), "");
    h.state.ParentTerm = "species";
    h.state.ArticleRef.clear();
    EXPECT_EQ(h.show(ScreenId::frmAutonym), "");
    EXPECT_EQ(
        h.context.screen(ScreenId::frmAutonym).control("lblNote5").caption,
        "Note that autonyms only apply to subdivisions containing the type of a genus or "
        "species.     Other subdivisions may repeat a name if based on the same type, but are "
        "not obliged to.");
}

}  // namespace
}  // namespace brelin::test
