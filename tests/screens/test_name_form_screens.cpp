/*
 * Checks the screens that ask whether a name is correctly formed, and their notes screens, by
 * playing scripted answers through the test harness. Fixed captions, fonts and positions are read
 * straight from the screens; texts and labels that follow the kind of name or the year are checked
 * during a showing, after RankKind or PubYear has been set. Larger sets of cases are tables fed to
 * parameterised fixtures, where a row becomes a test with a fresh harness. The results read back
 * are mainly the ScreenOutcome slot, NavResult, ArticleRef and which screens were opened.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

// Texts with long runs of blanks, written "a{30}b" for "a", thirty blanks, "b".
std::string spaced(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Replaces a mark by its blanks. In "as{12}infraspecific" the digits between the braces
        // give 12, twelve blanks are appended, and copying goes on with "infraspecific". A mark
        // needs digits and a closing brace, and an opening brace cannot stand for itself in the
        // text.
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i);
            out.append(std::stoul(text.substr(i + 1, close - i - 1)), ' ');
            // Leaves i on the closing brace; the loop's ++i then steps past it, so neither digits
            // nor braces reach the result.
            i = close;
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST(NameFormLooks, HybridGenusFormOpensTowardsTheLowerRight) {
    Harness h;
    const Screen& s = h.context.screen(ScreenId::frmNameOfHybGenRight);
    EXPECT_EQ(s.left, 640);
    EXPECT_EQ(s.top, 460);
}

// Every fixed text, as the program shows it.
struct Text {
    ScreenId id;
    // Names keep the spelling the screens use: frmNameOfGenus has lblInfo, frmNameOfSp has
    // lblinfo.
    const char* control;
    // Owns its text, because some rows are built at run time by spaced and have no literal to
    // point to.
    std::string caption;
};

// GoogleTest calls this when it prints a test's parameter. Without it a failing row would appear
// as a dump of the struct's bytes.
void PrintTo(const Text& c, std::ostream* os) {
    *os << screenName(c.id) << "." << c.control;
}

class NameFormTexts : public ::testing::TestWithParam<Text> {};

// Reads the caption from a screen that has not been shown, so a row belongs in the table only if
// its text does not depend on an activation.
TEST_P(NameFormTexts, StandAsWritten) {
    Harness h;
    EXPECT_EQ(h.context.screen(GetParam().id).control(GetParam().control).caption,
              GetParam().caption);
}

// chk2 of frmNameOfGenus has no row, because its caption follows the year and has a test of its
// own below. Leading and doubled blanks count in the comparison. spaced runs while this table is
// initialised, before the first test starts.
const Text kTexts[] = {
    {ScreenId::frmNameOfFamLegit, "lblQuery1", "Is the name based on a legitimate included genus?"},
    {ScreenId::frmNameOfFamLegit, "lblQuery2",
     "Or a traditional alternative sanctioned by Art 18.5"},
    {ScreenId::frmNameOfFamLegit, "lblnote1",
     "Note: Improper Latin  terminations should be corrected to:"},
    {ScreenId::frmNameOfFamLegit, "lblnote2", "-aceae."},
    {ScreenId::frmNameOfFamLegit, "lblnote3",
     "-oideae (subfamily), -eae (tribe), -inae (subtribe) but -virinae must not be used."},
    {ScreenId::frmNameOfFamLegit, "lblNote4", "Vernacular endings place the name outside the Code"},
    {ScreenId::frmNameOfFamLegit, "cmdYes", "&Yes"},
    {ScreenId::frmNameOfFamLegit, "cmdNo", "&No"},
    {ScreenId::frmNameOfFamLegit, "cmdBack", "&Back"},
    {ScreenId::frmNameOfFamInval, "fraoptions", "Is it based on:"},
    {ScreenId::frmNameOfFamInval, "opt1", "An illegitimate included genus?"},
    {ScreenId::frmNameOfFamInval, "opt2", "An invalid or excluded name?"},
    {ScreenId::frmNameOfFamInval, "cmdNext", "&Next"},
    {ScreenId::frmNameOfFamInval, "cmdBack", "&Back"},
    {ScreenId::frmNameOfGenus, "lblInfo", "Tick box if true"},
    {ScreenId::frmNameOfGenus, "Frame1", "Is the name:"},
    {ScreenId::frmNameOfGenus, "chk1",
     "A word not intended as a name, or a unitary designation of a species?"},
    {ScreenId::frmNameOfGenus, "chk3", "Composed of two words without a hyphen?"},
    {ScreenId::frmNameOfGenus, "chk4", "Terminating in -virus?"},
    {ScreenId::frmNameOfGenus, "cmdNext", "&Next"},
    {ScreenId::frmNameOfGenus, "cmdHelp", "Notes on orthography"},
    {ScreenId::frmNameOfGenus, "cmdBack", "&Back"},
    {ScreenId::frmNameOfSubgen, "lblQuery", "Is it the name of  its own genus prefixed by Eu-?"},
    {ScreenId::frmNameOfSubgen, "cmdYes", "&Yes"},
    {ScreenId::frmNameOfSubgen, "cmdNo", "&No"},
    {ScreenId::frmNameOfSubgen, "cmdHelp", "Notes on orthography"},
    {ScreenId::frmNameOfSubgen, "cmdBack", "&Back"},
    {ScreenId::frmOrthHelp, "Label1", "Orthography (Art. 60)"},
    {ScreenId::frmOrthHelp, "lblAll",
     "   The author's original spelling, and Latinization of proper names, must be retained. "
     "However the following should be corrected:  Typographical errors; Foreign letters (k, w,y "
     "are acceptable); Diacritical signs and ligatures; Eccentric exchange of i/j and u/v."},
    {ScreenId::frmOrthHelp, "lblGen",
     spaced("   The name of a genus is a noun in the nominative case, taken from any source. Its "
            "gender is established firstly by nomenclatural tradition, otherwise by the author's "
            "choice, or the first subsequent author to make a choice.{30}Compound names take their "
            "gender from the last word. The gender of some common terminations is listed in Art. "
            "62.")},
    {ScreenId::frmOrthHelp, "lblSubgen",
     "   The epithet of a generic subdivision may take the same form as a generic name; a noun in "
     "the genetive plural (but not singular); or a plural adjective agreeing with the genus. "
     "Omission of the rank term is correctable."},
    {ScreenId::frmOrthHelp, "cmdCancel", "&Cancel"},
    {ScreenId::frmNameOfSp, "lblinfo", "Tick box if true"},
    {ScreenId::frmNameOfSp, "Frame1", "Is the epithet:"},
    {ScreenId::frmNameOfSp, "chk1", "A descriptive phrase or word not intended as a name?"},
    {ScreenId::frmNameOfSp, "chk2",
     "Composed of two or more words? (unless correction allowed by Art 23)"},
    {ScreenId::frmNameOfSp, "chk3", "A tautonym (repeating name of its genus)?"},
    {ScreenId::frmNameOfSp, "cmdNext", "&Next"},
    {ScreenId::frmNameOfSp, "cmdHelp", "Notes on orthography"},
    {ScreenId::frmNameOfSp, "cmdBack", "&Back"},
    {ScreenId::frmNameOfInfrasp, "lblQuery",
     "      Is the epithet a word such as genuinus, typicus, originalis or verus,"},
    {ScreenId::frmNameOfInfrasp, "lblQuery1",
     "implying that the taxon contains the type of the next higher rank?"},
    {ScreenId::frmNameOfInfrasp, "Label2",
     "Such names are invalid unless autonyms; meanwhile continue."},
    {ScreenId::frmNameOfInfrasp, "Label1",
     spaced("Note: binary combinations intended as{12}infraspecific can be corrected. ")},
    {ScreenId::frmNameOfInfrasp, "cmdYes", "&Yes"},
    {ScreenId::frmNameOfInfrasp, "cmdNo", "&No"},
    {ScreenId::frmNameOfInfrasp, "cmdHelp", "Notes on orthography"},
    {ScreenId::frmNameOfInfrasp, "cmdBack", "&Back"},
    {ScreenId::frmOrthSpHelp, "Label3", "Orthography"},
    {ScreenId::frmOrthSpHelp, "Label1",
     "   The epithet may be an adjective agreeing with its genus, a personal or geographical name "
     "in the genitive; or a noun in apposition. It can be taken from any source."},
    {ScreenId::frmOrthSpHelp, "Label2",
     spaced("The following can be corrected without change of author or date:   Genitives of "
            "personal names, which should be:  -i or -ae after{7}a  vowel or -er;   -ii or -iae "
            "after a consonant.{26}Compounds with incorrect connecting vowels  (usually -i- "
            "in{9}Latin, -o- in Greek).{68}Two or more words (but not a phrase name) can be joined "
            "by{6}union or hyphen.{71}Hyphens between words that are not usually independent,{11}"
            "and apostrophes, can be deleted.")},
    {ScreenId::frmOrthSpHelp, "Label4",
     spaced("Deceptive exceptions are:{61}Nouns in apposition (having an adjectival sense) "
            "remain{18}unchanged.{79}Comparatives with a neuter in -us or -ius.{37}Indeclinable "
            "vernacular names.{52}Classical people and places, which often retain their "
            "Latin{16}or Greek genitives{70}-icola, which is indeclineable.")},
    {ScreenId::frmOrthSpHelp, "cmdCancel", "Cancel"},
    {ScreenId::frmNameOfHybGen, "lblQuery", "Are the parents stated?"},
    {ScreenId::frmNameOfHybGen, "lblNote", "Note: No further description or type is required."},
    {ScreenId::frmNameOfHybGen, "cmdYes", "&Yes"},
    {ScreenId::frmNameOfHybGen, "cmdNo", "&No"},
    {ScreenId::frmNameOfHybGen, "cmdBack", "&Back"},
    {ScreenId::frmNameOfHybGenRight, "Label1", spaced("{64}Is the name correctly formed?")},
    {ScreenId::frmNameOfHybGenRight, "cmdYes", "Yes"},
    {ScreenId::frmNameOfHybGenRight, "cmdNo", "No"},
    {ScreenId::frmNameOfHybGenRight, "cmdHelp", "Help"},
    {ScreenId::frmNameOfHybGenRight, "cmdBack", "Back"},
    {ScreenId::frmNameOfHybGenCorrect, "lblQuery",
     "Are the stated parental names taxonomically correct?"},
    {ScreenId::frmNameOfHybGenCorrect, "cmdYes", "&Yes"},
    {ScreenId::frmNameOfHybGenCorrect, "cmdNo", "&No"},
    {ScreenId::frmNameOfHybGenCorrect, "cmdBack", "&Back"},
    {ScreenId::frmHybParent, "lblQuery", "Is at least one parent known or postulated?"},
    {ScreenId::frmHybParent, "lblNoParent",
     "Infraspecific taxa without declared parentage are permitted, but are then accorded "
     "non-hybrid rank."},
    {ScreenId::frmHybParent, "cmdYes", "&Yes"},
    {ScreenId::frmHybParent, "cmdNo", "&No"},
    {ScreenId::frmHybParent, "cmdBack", "&Back"},
    {ScreenId::frmNameOfHybSp, "lblQuery", "Is the name correctly formed?"},
    {ScreenId::frmNameOfHybSp, "cmdYes", "&Yes"},
    {ScreenId::frmNameOfHybSp, "cmdNo", "&No"},
    {ScreenId::frmNameOfHybSp, "cmdHelp", "&Help"},
    {ScreenId::frmNameOfHybSp, "cmdBack", "&Back"},
    {ScreenId::frmHybRank, "lblQuery", "Is the rank correct?"},
    {ScreenId::frmHybRank, "Label1",
     "The rank should be that of the parents, or the lowest if unequal."},
    {ScreenId::frmHybRank, "cmdYes", "&Yes"},
    {ScreenId::frmHybRank, "cmdNo", "&No"},
    {ScreenId::frmHybRank, "cmdBack", "&Back"},
    {ScreenId::frmHybGenHelp, "Label1", "Hybrid genus"},
    {ScreenId::frmHybGenHelp, "Label2",
     spaced("Hybrid names rank with genera for priority and homonymy, but cannot change{16}places "
            "with them.{94}Hybrid status is not obligatory for taxa thought to be of hybrid "
            "origin.{18}Hybrid names are contracted formulae preceded by a multiplication sign, "
            "and{16}derived by combiningn the parental names according to the folloing rules:")},
    {ScreenId::frmHybGenHelp, "Label3",
     spaced("Two parents: Whole or first part of first + whole or last part of last + "
            "optional{10}connecting vowel, but not whole of both.{55}Three parents:  Whole or "
            "first part of first + whole or any part of second +{14}whole or last part of last + "
            "optional connecting vowels, but not  whole of{11}all, nor more than 8 syllables. Or "
            "the -ara terminology can be used.{5}Four or more parents. Formed from the name of a "
            "person with the suffix -ara,{7}but not more than 8 syllables. It is treated as a "
            "formula, and only applies{10}to hybrids between the named parents.")},
    {ScreenId::frmHybGenHelp, "Label4",
     "Hybrids between subdivisions of genera are named in the same way."},
    {ScreenId::frmHybGenHelp, "Label5",
     "Alternatively a hybrid may be designated in a formula by placing a mutiplication sign "
     "between the names of its parents"},
    {ScreenId::frmHybGenHelp, "cmdCancel", "&Cancel"},
    {ScreenId::frmHybSpHelp, "Label1", "Hybrid species"},
    {ScreenId::frmHybSpHelp, "Label2",
     spaced("Hybrid epithets rank with non-hybrid taxa for priority and homonymy, and can{7}change "
            "places with them without change of rank, author or priority.{13}Hybrid status is not "
            "obligatory for taxa thought to be of hybrid origin.")},
    {ScreenId::frmHybSpHelp, "Label3",
     spaced("Hybrid status is indicated by placing a multiplication sign before the specific{12}"
            "epithet or prefixing notho- to the rank.{56}The epithet may not be a formula obtained "
            "by combining the parental epithets{8}by a hyphen, or the generic name of one parent  "
            "with the epithet of the other When both parents are known the name covers all "
            "crosses between them,{13}therefore later names with the same parentage are "
            "synonyms.{24}In case of conflict its application is decided by types rather than "
            "parentage")},
    {ScreenId::frmHybSpHelp, "Label4",
     "Intergeneric hybrid:  name is a combination of  nothogenus and nothospecies. Interspecific "
     "hybrid:  name is subordinate to a nothospecies"},
    {ScreenId::frmHybSpHelp, "Label5",
     "Alternatively a hybrid may be designated in a formula by placing a multiplication    sign "
     "between the names of its parents."},
    {ScreenId::frmHybSpHelp, "cmdCancel", "&Cancel"},
};

// The row supplies the test's name, for example frmNameOfGenus_chk1. GoogleTest wants these names
// unique and made of letters, digits and underscores, so a control can be listed once per screen.
INSTANTIATE_TEST_SUITE_P(Fixed, NameFormTexts, ::testing::ValuesIn(kTexts), [](const auto& info) {
    return std::string(screenName(info.param.id)) + "_" + info.param.control;
});

// A plain TEST can share the name NameFormTexts with the fixture above, because the parameterised
// suite is registered with its prefix, as Fixed/NameFormTexts.
TEST(NameFormTexts, FontsOfTheQuestionsAndNotes) {
    Harness h;
    auto font = [&](ScreenId id, const char* name) {
        return h.context.screen(id).control(name).font;
    };
    EXPECT_EQ(font(ScreenId::frmNameOfFamLegit, "lblQuery1"), arialBold(9.6));
    EXPECT_EQ(font(ScreenId::frmNameOfFamLegit, "lblQuery2"), arial(9));
    EXPECT_EQ(font(ScreenId::frmNameOfFamLegit, "lblnote2"), arial(9.6));
    EXPECT_EQ(font(ScreenId::frmNameOfInfrasp, "lblQuery"), arialBold(9.6));
    EXPECT_EQ(font(ScreenId::frmNameOfInfrasp, "lblQuery1"), arial(9.6));
    EXPECT_EQ(font(ScreenId::frmNameOfHybGenRight, "Label1"), arialBold(10.2));
    EXPECT_EQ(font(ScreenId::frmNameOfGenus, "lblInfo"), arial(8.4));
    EXPECT_EQ(font(ScreenId::frmHybSpHelp, "Label1"), arial(7.8));
    EXPECT_EQ(font(ScreenId::frmHybSpHelp, "Label3"), arial(8.4));
    // Both tick-box screens keep their "Tick box if true" line in the hint place, under
    // differently spelled control names.
    EXPECT_EQ(h.context.screen(ScreenId::frmNameOfGenus).control("lblInfo").place, Place::Hint);
    EXPECT_EQ(h.context.screen(ScreenId::frmNameOfSp).control("lblinfo").place, Place::Hint);
    EXPECT_EQ(h.context.screen(ScreenId::frmHybParent).control("lblNoParent").background,
              colour::yellow);
    EXPECT_EQ(h.context.screen(ScreenId::frmNameOfHybGenRight).control("Label1").background,
              colour::white);
}

// The caption of chk2 follows the year at every showing of the one genus screen.
TEST(NameFormGenusScreen, SecondBoxCaptionFollowsTheYear) {
    const std::string older =
        "Coincident with a Latin technical term in use when published, and not combined with a "
        "species?";
    const std::string newer = "Coincident with a Latin technical term in use when published?";
    // The wording changes between 1911 and 1912: up to 1911 the caption carries the extra
    // condition about a species, from 1912 on it does not. The years go back and forth, so the
    // caption has to change in both directions on one screen, ending with 1753 straight after
    // 2026.
    const std::pair<int, std::string> cases[] = {
        {1911, older}, {1912, newer}, {1911, older}, {2026, newer}, {1753, older}};
    Harness h;
    for (const auto& [year, caption] : cases) {
        h.state.PubYear = static_cast<std::int16_t>(year);
        // The bar ends the caption within the script, so a caption checked this way cannot contain
        // one. No box is ticked, so cmdNext closes the screen without a verdict and one entry per
        // year is enough.
        h.host.append({{"frmNameOfGenus", "chk2?=" + caption + "|cmdNext"}});
        EXPECT_EQ(h.show(ScreenId::frmNameOfGenus), "") << year;
    }
    EXPECT_EQ(h.host.remaining(), 0u);
}

struct FamilyLabels {
    int kind;
    bool alternative;  // lblQuery2 and lblnote2 shown, lblnote3 hidden
};

// Kind 1 has lblQuery2 and lblnote2 up and lblnote3 hidden; kind 2 has it the other way round,
// while lblQuery1, lblnote1 and lblNote4 stay up for both. Running the pair twice makes the screen
// switch back after it has already shown the other form.
TEST(NameFormFamilyScreen, LabelsFollowTheKindAtEveryShowing) {
    const FamilyLabels cases[] = {{1, true}, {2, false}, {1, true}, {2, false}};
    Harness h;
    for (const auto& c : cases) {
        h.state.RankKind = static_cast<std::int16_t>(c.kind);
        // Both words come from one flag, so lblnote2 and lblnote3 are never expected together:
        // kind 1 gives lblnote2?shown with lblnote3?hidden.
        const std::string on = c.alternative ? "shown" : "hidden";
        const std::string off = c.alternative ? "hidden" : "shown";
        h.host.append(
            {{"frmNameOfFamLegit", "lblQuery1?shown|lblQuery2?" + on + "|lblnote1?shown|lblnote2?" +
                                       on + "|lblnote3?" + off + "|lblNote4?shown|cmdYes"}});
        EXPECT_EQ(h.show(ScreenId::frmNameOfFamLegit), "") << c.kind;
    }
    // The rectangle keeps its size without the alternative-name line, and the two endings
    // stand one after the other, in one place.
    const Screen& s = h.context.screen(ScreenId::frmNameOfFamLegit);
    EXPECT_TRUE(s.control("lblQuery2").keepsSpace);
    EXPECT_EQ(s.control("lblQuery2").container, "shaname");
    // The difference of the two addresses is the distance between the controls in storage, and 1
    // means that lblnote3 comes directly after lblnote2. This relies on control returning
    // references into one contiguous sequence, not copies.
    EXPECT_EQ(&s.control("lblnote3") - &s.control("lblnote2"), 1);
}

TEST(NameFormOrthographyNotes, TextFollowsTheKind) {
    Harness h;
    h.state.NavResult = NavResult::Back;  // a notes screen leaves it alone
    // Kind 3 gets lblGen and kind 4 lblSubgen, with Label1 and lblAll up for both. Going back to 3
    // at the end checks that lblSubgen is hidden again after it has been up.
    const std::pair<int, const char*> texts[] = {{3, "lblGen?shown|lblSubgen?hidden"},
                                                 {4, "lblGen?hidden|lblSubgen?shown"},
                                                 {3, "lblGen?shown|lblSubgen?hidden"}};
    for (const auto& [kind, shown] : texts) {
        h.state.RankKind = static_cast<std::int16_t>(kind);
        h.host.append(
            {{"frmOrthHelp", std::string("Label1?shown|lblAll?shown|") + shown + "|cmdCancel"}});
        EXPECT_EQ(h.show(ScreenId::frmOrthHelp), "") << kind;
        EXPECT_EQ(h.state.NavResult, NavResult::Back);
    }
}

// The yellow note follows the kind afresh at every showing of the one screen.
TEST(NameFormHybridParent, NoteOnlyForAnInfraspecificHybrid) {
    Harness h;
    // Returning to 8 after 9 catches a note that is right at first but stays up once it has been
    // shown.
    const std::pair<int, const char*> notes[] = {
        {8, "hidden"}, {9, "shown"}, {8, "hidden"}, {9, "shown"}};
    for (const auto& [kind, note] : notes) {
        h.state.RankKind = static_cast<std::int16_t>(kind);
        // Yes closes the screen without a verdict for both kinds, whereas No would open one for
        // kind 8 and need a second entry.
        h.host.append(
            {{"frmHybParent", std::string("lblQuery?shown|lblNoParent?") + note + "|cmdYes"}});
        EXPECT_EQ(h.show(ScreenId::frmHybParent), "") << kind;
    }
    EXPECT_EQ(h.host.remaining(), 0u);
}

TEST(NameFormNotesScreens, NeverTouchNavResult) {
    for (ScreenId id : {ScreenId::frmOrthHelp, ScreenId::frmOrthSpHelp, ScreenId::frmHybGenHelp,
                        ScreenId::frmHybSpHelp}) {
        // Two start values are tried, so a screen that wrote one fixed value could not match both.
        // Forward is left out because it is what a question's activation sets, and starting from
        // it would hide such a write.
        for (NavResult before : {NavResult::Again, NavResult::Back}) {
            Harness h({{std::string(screenName(id)), "cmdCancel"}});
            // frmOrthHelp chooses between its texts by kind, so it is given one that it has a text
            // for.
            h.state.RankKind = 3;
            h.state.NavResult = before;
            EXPECT_EQ(h.show(id), "") << screenName(id);
            EXPECT_EQ(h.state.NavResult, before) << screenName(id);
        }
    }
}

// One answer on one screen: the word it leaves and the verdict it opens, if any.
struct Answered {
    // Becomes the test's name, so it has to be unique within the table and made of letters, digits
    // or underscores.
    const char* name;
    ScreenId id;
    int kind;
    // The script for the question alone: checks and ticks first, the closing button last. The
    // verdict's entry is added by the test.
    std::string actions;
    // The word expected in the slot afterwards: "pass", "fail" or "var".
    const char* outcome;
    const char* verdict;  // empty: none
};

void PrintTo(const Answered& c, std::ostream* os) {
    *os << c.name;
}

class NameFormAnswers : public ::testing::TestWithParam<Answered> {};

// Fills the state with values that an answer has to replace or leave alone, then runs one row.
// "neither" in the slot has to give way to the expected word and NavResult has to go from Back to
// Forward, while ArticleRef keeps its text.
TEST_P(NameFormAnswers, LeaveTheirWordAndVerdict) {
    const Answered& c = GetParam();
    const std::string screen(screenName(c.id));
    std::vector<Answer> script = {{screen, c.actions}};
    // An empty verdict starts with the terminating zero, so *c.verdict is false and the question's
    // entry stands alone. The ?ref check runs while the verdict is up, so the reference has to be
    // intact at that moment and not just at the end.
    if (*c.verdict) script.push_back({c.verdict, "?ref=the reference|cmdNewName"});
    Harness h(script, 2026);
    h.state.RankKind = static_cast<std::int16_t>(c.kind);
    h.state.PubYear = 1980;
    h.state.ArticleRef = "the reference";  // the stage's; these answers leave it alone
    h.state.NavResult = NavResult::Back;   // activation sets Forward, answers keep it
    h.context.screen(c.id).ScreenOutcome = "neither";
    EXPECT_EQ(h.show(c.id), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
    // Counts the showings themselves: the question and its verdict make two, a question without a
    // verdict one.
    EXPECT_EQ(h.host.shown().size(), *c.verdict ? 2u : 1u) << describe(h);
    EXPECT_EQ(h.context.screen(c.id).ScreenOutcome, c.outcome);
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    EXPECT_EQ(h.state.ArticleRef, "the reference");
    EXPECT_FALSE(h.state.InfraEpithetFailed);  // the stage's business, not the screen's
}

// A failing answer need not open a verdict: frmNameOfFamLegit and frmNameOfInfrasp store "fail"
// and stop. For No on frmHybParent the kind decides: 8 gives "fail" and frmInvalid, 9 gives "var"
// and no verdict. On the tick-box screens the state at Next counts, so ticking chk4 and unticking
// it gives "pass", and several ticks open a single verdict. frmNameOfSubgen and frmNameOfInfrasp
// fail on Yes, the other yes/no questions here on No.
INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, NameFormAnswers,
    ::testing::Values(
        Answered{"FamilyYes", ScreenId::frmNameOfFamLegit, 1, "cmdYes", "pass", ""},
        Answered{"FamilyNo", ScreenId::frmNameOfFamLegit, 1, "cmdNo", "fail", ""},
        Answered{"SubdivisionOfFamilyNo", ScreenId::frmNameOfFamLegit, 2, "cmdNo", "fail", ""},
        Answered{"GenusNoTick", ScreenId::frmNameOfGenus, 3, "cmdNext", "pass", ""},
        Answered{"GenusBox1", ScreenId::frmNameOfGenus, 3, "+chk1|cmdNext", "fail", "frmInvalid"},
        Answered{"GenusBox2", ScreenId::frmNameOfGenus, 3, "+chk2|cmdNext", "fail", "frmInvalid"},
        Answered{"GenusBox3", ScreenId::frmNameOfGenus, 3, "+chk3|cmdNext", "fail", "frmInvalid"},
        Answered{"GenusBox4", ScreenId::frmNameOfGenus, 3, "+chk4|cmdNext", "fail", "frmInvalid"},
        Answered{"GenusAllBoxes", ScreenId::frmNameOfGenus, 3, "+chk1|+chk2|+chk3|+chk4|cmdNext",
                 "fail", "frmInvalid"},
        Answered{"GenusTickedAndUnticked", ScreenId::frmNameOfGenus, 3, "+chk4|-chk4|cmdNext",
                 "pass", ""},
        Answered{"SubgenusYes", ScreenId::frmNameOfSubgen, 4, "cmdYes", "fail", "frmInvalid"},
        Answered{"SubgenusNo", ScreenId::frmNameOfSubgen, 4, "cmdNo", "pass", ""},
        Answered{"SpeciesNoTick", ScreenId::frmNameOfSp, 5, "cmdNext", "pass", ""},
        Answered{"SpeciesBox1", ScreenId::frmNameOfSp, 5, "+chk1|cmdNext", "fail", "frmInvalid"},
        Answered{"SpeciesBox2", ScreenId::frmNameOfSp, 5, "+chk2|cmdNext", "fail", "frmInvalid"},
        Answered{"SpeciesBox3", ScreenId::frmNameOfSp, 5, "+chk3|cmdNext", "fail", "frmInvalid"},
        Answered{"SpeciesTwoBoxes", ScreenId::frmNameOfSp, 5, "+chk1|+chk3|cmdNext", "fail",
                 "frmInvalid"},
        Answered{"InfraspecificYes", ScreenId::frmNameOfInfrasp, 6, "cmdYes", "fail", ""},
        Answered{"InfraspecificNo", ScreenId::frmNameOfInfrasp, 6, "cmdNo", "pass", ""},
        Answered{"HybridGenusYes", ScreenId::frmNameOfHybGen, 7, "cmdYes", "pass", ""},
        Answered{"HybridGenusNo", ScreenId::frmNameOfHybGen, 7, "cmdNo", "fail", "frmInvalid"},
        Answered{"HybridGenusFormYes", ScreenId::frmNameOfHybGenRight, 7, "cmdYes", "pass", ""},
        Answered{"HybridGenusFormNo", ScreenId::frmNameOfHybGenRight, 7, "cmdNo", "fail",
                 "frmInvalid"},
        Answered{"HybridParentNamesYes", ScreenId::frmNameOfHybGenCorrect, 7, "cmdYes", "pass", ""},
        Answered{"HybridParentNamesNo", ScreenId::frmNameOfHybGenCorrect, 7, "cmdNo", "fail",
                 "frmIncorrect"},
        Answered{"HybridSpeciesParentYes", ScreenId::frmHybParent, 8, "lblNoParent?hidden|cmdYes",
                 "pass", ""},
        Answered{"HybridSpeciesParentNo", ScreenId::frmHybParent, 8, "lblNoParent?hidden|cmdNo",
                 "fail", "frmInvalid"},
        Answered{"InfraspecificHybridParentYes", ScreenId::frmHybParent, 9,
                 "lblNoParent?shown|cmdYes", "pass", ""},
        Answered{"InfraspecificHybridParentNo", ScreenId::frmHybParent, 9,
                 "lblNoParent?shown|cmdNo", "var", ""},
        Answered{"HybridSpeciesFormYes", ScreenId::frmNameOfHybSp, 8, "cmdYes", "pass", ""},
        Answered{"HybridSpeciesFormNo", ScreenId::frmNameOfHybSp, 9, "cmdNo", "fail", "frmInvalid"},
        Answered{"HybridRankYes", ScreenId::frmHybRank, 8, "cmdYes", "pass", ""},
        Answered{"HybridRankNo", ScreenId::frmHybRank, 9, "cmdNo", "fail", "frmInvalid"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FamilyBasis {
    const char* name;
    int kind;
    // The option to choose, opt1 or opt2; the script puts it in front of cmdNext.
    const char* option;
    // The reference the choice should lead to, compared twice: in the verdict's box while that is
    // up, and in ArticleRef afterwards.
    const char* ref;
    const char* verdict;
};

void PrintTo(const FamilyBasis& c, std::ostream* os) {
    *os << c.name;
}

class NameFormFamilyFollowUp : public ::testing::TestWithParam<FamilyBasis> {};

// Unlike the questions in the table above, this screen changes the reference itself and leaves its
// slot empty, so the result of a choice shows in ArticleRef and in the verdict that opens.
TEST_P(NameFormFamilyFollowUp, SetsTheReferenceAndOpensTheVerdict) {
    const FamilyBasis& c = GetParam();
    // frmIllegit keeps the reference in txtArticle, frmInvalid in txtArt, so the script has to
    // name the right box. The std::string makes == compare the text and not two addresses.
    const std::string box = std::string(c.verdict) == "frmIllegit" ? "txtArticle" : "txtArt";
    Harness h({{"frmNameOfFamInval", std::string(c.option) + "|cmdNext"},
               {c.verdict, box + "?=" + c.ref + "|cmdNewName"}});
    h.state.RankKind = static_cast<std::int16_t>(c.kind);
    // The starting reference. The opt1 rows expect it to be replaced; the opt2 rows expect the
    // same "18.1" at the end.
    h.state.ArticleRef = "18.1";
    h.state.NavResult = NavResult::Back;
    EXPECT_EQ(h.show(ScreenId::frmNameOfFamInval), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u);
    EXPECT_EQ(h.state.ArticleRef, c.ref);
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    EXPECT_EQ(h.context.screen(ScreenId::frmNameOfFamInval).ScreenOutcome, "");  // leaves no word
}

// opt1 follows the kind: 1 gives "18.3", while 2 and 7 both give "19.6", so the row for 7 shows
// that "19.6" is not tied to kind 2. opt2 gives "18.1" for both kinds tried and opens frmInvalid.
INSTANTIATE_TEST_SUITE_P(
    Options, NameFormFamilyFollowUp,
    ::testing::Values(FamilyBasis{"FamilyIllegitimateGenus", 1, "opt1", "18.3", "frmIllegit"},
                      FamilyBasis{"SubdivisionIllegitimateGenus", 2, "opt1", "19.6", "frmIllegit"},
                      FamilyBasis{"OtherKindIllegitimateGenus", 7, "opt1", "19.6", "frmIllegit"},
                      FamilyBasis{"FamilyInvalidName", 1, "opt2", "18.1", "frmInvalid"},
                      FamilyBasis{"SubdivisionInvalidName", 2, "opt2", "18.1", "frmInvalid"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NameFormFamilyFollowUp, FirstOptionAtFirstAndTheLastChoiceStaysForLaterNames) {
    // The first entry checks that opt1 is ticked before a choice is made, then picks opt2. The
    // second showing, for another kind, has to find opt2 still ticked: the screen outlives a
    // showing, and its activation must not reset the choice.
    Harness h({{"frmNameOfFamInval", "opt1?ticked|opt2?unticked|opt2|cmdNext"},
               {"frmInvalid", "cmdNewName"},
               {"frmNameOfFamInval", "opt2?ticked|opt1?unticked|cmdBack"}});
    h.state.RankKind = 1;
    EXPECT_EQ(h.show(ScreenId::frmNameOfFamInval), "");
    h.state.RankKind = 2;
    EXPECT_EQ(h.show(ScreenId::frmNameOfFamInval), "");
    EXPECT_EQ(h.host.remaining(), 0u);
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
}

// Back on every question: NavResult Back, the slot untouched, nothing else shown.
class NameFormBacks : public ::testing::TestWithParam<ScreenId> {};

TEST_P(NameFormBacks, LeaveBackAndKeepTheWord) {
    const ScreenId id = GetParam();
    Harness h({{std::string(screenName(id)), "cmdBack"}});
    h.state.RankKind = 9;
    // "pass" stands for the word of an earlier answer. Going back must not wipe it.
    h.context.screen(id).ScreenOutcome = "pass";
    EXPECT_EQ(h.show(id), "");
    // One showing means that Back opened neither a verdict nor a notes screen.
    EXPECT_EQ(h.host.shown().size(), 1u);
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
    EXPECT_EQ(h.context.screen(id).ScreenOutcome, "pass");
}

INSTANTIATE_TEST_SUITE_P(Questions, NameFormBacks,
                         ::testing::Values(ScreenId::frmNameOfFamLegit, ScreenId::frmNameOfFamInval,
                                           ScreenId::frmNameOfGenus, ScreenId::frmNameOfSubgen,
                                           ScreenId::frmNameOfSp, ScreenId::frmNameOfInfrasp,
                                           ScreenId::frmNameOfHybGen,
                                           ScreenId::frmNameOfHybGenRight,
                                           ScreenId::frmNameOfHybGenCorrect, ScreenId::frmHybParent,
                                           ScreenId::frmNameOfHybSp, ScreenId::frmHybRank),
                         [](const auto& info) { return std::string(screenName(info.param)); });

// Each help button opens its own notes, and the question is as it was when they close.
struct HelpCase {
    // Also names the test, so a question can stand in the table once.
    ScreenId question;
    int kind;
    // The notes screen that has to open. Its entry does nothing but press cmdCancel.
    const char* notes;
    std::string before;  // set up, then press Help
    // Must hold at least one check, since the test puts a bar on both sides of it.
    std::string after;   // checked once the notes have closed
};

void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << screenName(c.question);
}

class NameFormHelp : public ::testing::TestWithParam<HelpCase> {};

// One entry for the question runs across the help press: set-up, cmdHelp, checks, cmdBack. For
// frmNameOfSp it reads "+chk2|cmdHelp|chk2?ticked|chk1?unticked|cmdBack". The notes come second in
// the script because they open second, although they close first.
TEST_P(NameFormHelp, OpensItsNotesAndReturnsUnchanged) {
    const HelpCase& c = GetParam();
    const std::string question(screenName(c.question));
    // Adds the separating bar only when there is something to set up, so an empty field does not
    // leave an empty action at the front.
    const std::string setUp = c.before.empty() ? "" : c.before + "|";
    Harness h({{question, setUp + "cmdHelp|" + c.after + "|cmdBack"}, {c.notes, "cmdCancel"}});
    h.state.RankKind = static_cast<std::int16_t>(c.kind);
    // 1980 lies after the change of wording in 1912, so the genus row expects the shorter caption
    // for chk2.
    h.state.PubYear = 1980;
    // The question is left by Back, which stores no word, so a changed slot would point to the
    // help button or the notes.
    h.context.screen(c.question).ScreenOutcome = "neither";
    EXPECT_EQ(h.show(c.question), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u);
    EXPECT_EQ(h.host.deepest(), 2u);  // the notes stood over the question
    EXPECT_EQ(h.context.screen(c.question).ScreenOutcome, "neither");
}

// The genus row reads chk2's caption as well as the ticks after the notes have closed, so neither
// may be reset by the return. Genus and subgenus share frmOrthHelp, species and infraspecific
// names share frmOrthSpHelp, and the two hybrid questions have notes of their own.
INSTANTIATE_TEST_SUITE_P(
    Buttons, NameFormHelp,
    ::testing::Values(
        HelpCase{ScreenId::frmNameOfGenus, 3, "frmOrthHelp", "+chk1|+chk3",
                 "chk1?ticked|chk2?unticked|chk3?ticked|chk2?=Coincident with a Latin technical "
                 "term in use when published?"},
        HelpCase{ScreenId::frmNameOfSubgen, 4, "frmOrthHelp", "", "lblQuery?shown"},
        HelpCase{ScreenId::frmNameOfSp, 5, "frmOrthSpHelp", "+chk2", "chk2?ticked|chk1?unticked"},
        HelpCase{ScreenId::frmNameOfInfrasp, 6, "frmOrthSpHelp", "", "lblQuery?shown"},
        HelpCase{ScreenId::frmNameOfHybGenRight, 7, "frmHybGenHelp", "", "Label1?shown"},
        HelpCase{ScreenId::frmNameOfHybSp, 9, "frmHybSpHelp", "", "lblQuery?shown"}),
    [](const auto& info) { return std::string(screenName(info.param.question)); });

}  // namespace
}  // namespace brelin::test
