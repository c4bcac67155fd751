#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

TEST(TypeRepetitionScreens, FixedTexts) {
    Harness h;
    const Screen& illegit = h.context.screen(ScreenId::frmRepeatIllegit);
    EXPECT_EQ(illegit.control("Label1").caption,
              "This prevents subdivisions of an existing homonym from blocking later autonyms.");
    const Screen& includeFam = h.context.screen(ScreenId::frmIncludeTypeFam);
    EXPECT_EQ(
        includeFam.control("Label1").caption,
        "Does it include the type of its adopted family, or of a conserved family in synonymy?");
    EXPECT_EQ(includeFam.control("Label1").font, arialBold(10.2));
    EXPECT_EQ(includeFam.control("Label1").background, colour::white);
    EXPECT_EQ(includeFam.control("Label1").container, "");
    const Screen& repeatFam = h.context.screen(ScreenId::frmRepeatFam);
    EXPECT_EQ(repeatFam.control("Label1").caption,
              "  Is the name based on the same genus as the family?");
    EXPECT_EQ(repeatFam.control("Label1").font, arialBold(10.2));
    EXPECT_EQ(repeatFam.control("Label1").align, Align::Centre);
    EXPECT_EQ(repeatFam.control("Shape1").type, ControlType::Panel);
    EXPECT_EQ(repeatFam.control("Label1").container, "Shape1");
    EXPECT_EQ(repeatFam.control("Label2").caption,
              "If there is more than one conserved family name in synonymy, the earliest takes "
              "precedence.");
    EXPECT_EQ(h.context.screen(ScreenId::frmValidPartner).control("lblNote").caption,
              "Names in Vorstadius' Species Plantarum are treated as validly combined with genera "
              "in first "
              "subsequent edition of Genera Plantarum.");
}

TEST(TypeRepetitionScreens, ComposedQueriesByKind) {
    struct Case {
        int kind;
        const char* partner;
        const char* include;
        const char* repeat;
    };
    const Case cases[] = {
        {3, "Is it combined with a valid species?", "", ""},
        {4, "Is it combined with a valid genus?", "Does it include the type of its adopted genus?",
         "Does it repeat the name of its adopted genus unaltered?"},
        {5, "Is it combined with a valid genus?", "", ""},
        {6, "Is it combined with a valid species?",
         "Does it include the type of its adopted species?",
         "Does it repeat the name of its adopted species unaltered?"},
        {8, "Is it combined with a valid genus?", "", ""},
        {9, "Is it combined with a valid species?",
         "Does it include the type of its adopted species?",
         "Does it repeat the name of its adopted species unaltered?"},
    };
    Harness h;
    for (const Case& c : cases) {
        setKind(h.state, c.kind);
        h.host.append({{"frmValidPartner", std::string("lblQuery?=") + c.partner + "|cmdYes"}});
        EXPECT_EQ(h.show(ScreenId::frmValidPartner), "") << c.kind;
        if (!*c.include) continue;
        h.host.append({{"frmIncludeType", std::string("lblQuery?=") + c.include + "|cmdYes"},
                       {"frmRepeat", std::string("lblQuery?=") + c.repeat + "|cmdYes"}});
        EXPECT_EQ(h.show(ScreenId::frmIncludeType), "") << c.kind;
        EXPECT_EQ(h.show(ScreenId::frmRepeat), "") << c.kind;
    }
    EXPECT_EQ(h.host.remaining(), 0u);
}

TEST(TypeRepetitionScreens, RepeatIllegitWordGoesByKindNotByNameTerm) {
    struct Case {
        int kind;
        const char* query;
    };
    const Case cases[] = {
        {4, "Does the name repeat, unaltered, the name of an illegitimate genus?"},
        {6, "Does the name repeat, unaltered, the epithet of an illegitimate species?"},
        {9, "Does the name repeat, unaltered, the epithet of an illegitimate species?"},
        {4, "Does the name repeat, unaltered, the name of an illegitimate genus?"},
        // The word at the kinds on either side: a species says "epithet", a genus "name".
        {5, "Does the name repeat, unaltered, the epithet of an illegitimate genus?"},
        {3, "Does the name repeat, unaltered, the name of an illegitimate species?"},
    };
    Harness h;
    for (const Case& c : cases) {
        setKind(h.state, c.kind);
        h.host.append({{"frmRepeatIllegit", std::string("lblQuery?=") + c.query + "|cmdNo"}});
        EXPECT_EQ(h.show(ScreenId::frmRepeatIllegit), "") << c.kind;
    }
}

struct NoteCase {
    int kind;
    int year;
    bool shown;
};

TEST(TypeRepetitionScreens, ValidPartnerNoteForSpeciesOfThreeYearsOnly) {
    const NoteCase cases[] = {
        {5, 1753, true},  {5, 1752, false}, {5, 1754, false}, {5, 1763, true},  {5, 1762, false},
        {5, 1764, true},  {5, 1765, false}, {5, 1980, false}, {3, 1753, false}, {4, 1763, false},
        {6, 1764, false}, {8, 1753, false}, {9, 1763, false}, {5, 1764, true},  {8, 1764, false}};
    Harness h;
    for (const NoteCase& c : cases) {
        setKind(h.state, c.kind);
        h.state.PubYear = static_cast<std::int16_t>(c.year);
        h.host.append({{"frmValidPartner",
                        std::string(c.shown ? "lblNote?shown" : "lblNote?hidden") + "|cmdYes"}});
        EXPECT_EQ(h.show(ScreenId::frmValidPartner), "") << c.kind << " " << c.year;
    }
}

struct AnswerCase {
    ScreenId id;
    int kind;
    const char* button;
    const char* word;
    const char* verdict;  // empty: the answer opens none
};

class TypeRepetitionAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(TypeRepetitionAnswers, WordAndVerdict) {
    const AnswerCase& c = GetParam();
    std::vector<Answer> road = {{std::string(screenName(c.id)), c.button}};
    if (*c.verdict) road.push_back({c.verdict, "txtArt?=ref|cmdBack"});
    Harness h(road, 2026);
    setKind(h.state, c.kind);
    h.state.ArticleRef = "ref";
    EXPECT_EQ(h.show(c.id), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u);
    EXPECT_EQ(h.context.screen(c.id).ScreenOutcome, c.word);
    // A verdict's Back comes through as Again; an answer alone leaves Forward.
    EXPECT_EQ(h.state.NavResult, *c.verdict ? NavResult::Again : NavResult::Forward);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TypeRepetitionAnswers,
    ::testing::Values(AnswerCase{ScreenId::frmValidPartner, 3, "cmdYes", "pass", ""},
                      AnswerCase{ScreenId::frmValidPartner, 3, "cmdNo", "pass", ""},
                      AnswerCase{ScreenId::frmValidPartner, 4, "cmdYes", "pass", ""},
                      AnswerCase{ScreenId::frmValidPartner, 4, "cmdNo", "fail", "frmInvalid"},
                      AnswerCase{ScreenId::frmValidPartner, 5, "cmdNo", "fail", "frmInvalid"},
                      AnswerCase{ScreenId::frmValidPartner, 6, "cmdNo", "fail", "frmInvalid"},
                      AnswerCase{ScreenId::frmValidPartner, 8, "cmdNo", "fail", "frmInvalid"},
                      AnswerCase{ScreenId::frmValidPartner, 9, "cmdNo", "fail", "frmInvalid"},
                      AnswerCase{ScreenId::frmIncludeType, 4, "cmdYes", "yes", ""},
                      AnswerCase{ScreenId::frmIncludeType, 6, "cmdNo", "no", ""},
                      AnswerCase{ScreenId::frmRepeat, 4, "cmdYes", "yes", ""},
                      AnswerCase{ScreenId::frmRepeat, 9, "cmdNo", "no", ""},
                      AnswerCase{ScreenId::frmRepeatIllegit, 4, "cmdYes", "fail", "frmInvalid"},
                      AnswerCase{ScreenId::frmRepeatIllegit, 6, "cmdNo", "pass", ""},
                      AnswerCase{ScreenId::frmIncludeTypeFam, 2, "cmdYes", "yes", ""},
                      AnswerCase{ScreenId::frmIncludeTypeFam, 2, "cmdNo", "no", ""},
                      AnswerCase{ScreenId::frmRepeatFam, 2, "cmdYes", "yes", ""},
                      AnswerCase{ScreenId::frmRepeatFam, 2, "cmdNo", "no", ""}),
    [](const auto& info) {
        return std::string(screenName(info.param.id)) + "_kind" + std::to_string(info.param.kind) +
               "_" + info.param.button;
    });

TEST(TypeRepetitionScreens, BackLeavesBackAndKeepsTheWord) {
    const ScreenId ids[] = {ScreenId::frmValidPartner,   ScreenId::frmIncludeType,
                            ScreenId::frmRepeat,         ScreenId::frmRepeatIllegit,
                            ScreenId::frmIncludeTypeFam, ScreenId::frmRepeatFam};
    for (ScreenId id : ids) {
        Harness h({{std::string(screenName(id)), "cmdBack"}});
        setKind(h.state, 6);
        h.context.screen(id).ScreenOutcome = "neither";
        EXPECT_EQ(h.show(id), "") << screenName(id);
        EXPECT_EQ(h.state.NavResult, NavResult::Back) << screenName(id);
        EXPECT_EQ(h.context.screen(id).ScreenOutcome, "neither") << screenName(id);
    }
}

TEST(TypeRepetitionScreens, ActivationSetsForward) {
    // Shown after a Back elsewhere, every screen starts Forward again before its answer.
    const ScreenId ids[] = {ScreenId::frmValidPartner,   ScreenId::frmIncludeType,
                            ScreenId::frmRepeat,         ScreenId::frmRepeatIllegit,
                            ScreenId::frmIncludeTypeFam, ScreenId::frmRepeatFam};
    for (ScreenId id : ids) {
        Harness h({{std::string(screenName(id)), "stop"}});
        setKind(h.state, 4);
        h.state.NavResult = NavResult::Back;
        h.show(id);
        EXPECT_EQ(h.state.NavResult, NavResult::Forward) << screenName(id);
    }
}

}  // namespace
}  // namespace brelin::test
