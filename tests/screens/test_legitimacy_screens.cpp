/*
 * Drives the questions about a name's legitimacy, and three notes screens, through a scripted host
 * and checks what they leave behind. A test queues entries made of a screen name and its actions,
 * shows a screen, then reads the screen's ScreenOutcome slot and the shared state: NavResult,
 * ArticleRef and flags such as RankMisplaced. Entries stand in the order the screens come up, so a
 * verdict opened by an answer follows its question. Where one harness serves several showings,
 * values are often planted in the state first, so that a leftover cannot pass for a fresh result.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "frm_illegit.h"
#include "screen_groups.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

// Writes a run of blanks as a number, so its length can be read in the expected captions. It
// returns a std::string, which lets + join it to a bare literal on either side; two literals could
// not be added.
std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// ---- The records' look --------------------------------------------------------------

struct Captions {
    ScreenId id;
    // Control name first, caption second. The answer buttons must be listed in their left-to-right
    // order, because the same list supplies the expected order; the position of cmdBack in it does
    // not matter.
    std::vector<std::pair<const char*, const char*>> buttons;
};

TEST(LegitimacyScreens, ButtonCaptions) {
    const Captions table[] = {
        {ScreenId::frmSuperfl, {{"cmdYes", "&Yes"}, {"cmdNo", "&No"}, {"cmdBack", "&Back"}}},
        // These two carry no access keys.
        {ScreenId::frmSuperfBas, {{"cmdYes", "Yes"}, {"cmdNo", "No"}, {"cmdBack", "Back"}}},
        {ScreenId::frmRelOrderVar, {{"cmdYes", "Yes"}, {"cmdNo", "No"}, {"cmdBack", "Back"}}},
        {ScreenId::frmHomoName,
         {{"cmdYes", "&Yes"}, {"cmdNo", "&No"}, {"cmdHelp", "&Help"}, {"cmdBack", "&Back"}}},
        {ScreenId::frmHomoSub,
         {{"cmdYes", "&Yes"}, {"cmdNo", "&No"}, {"cmdHelp", "&Help"}, {"cmdBack", "&Back"}}},
        {ScreenId::frmUnaware, {{"cmdYes", "&Unaware"}, {"cmdNo", "&Aware"}, {"cmdBack", "&Back"}}},
        {ScreenId::frmCombLegit, {{"cmdYes", "&Yes"}, {"cmdNo", "&No"}, {"cmdBack", "&Back"}}},
        {ScreenId::frmDescRank, {{"cmdYes", "&Yes"}, {"cmdNo", "&No"}, {"cmdBack", "&Back"}}},
        {ScreenId::frmKnownTaxon, {{"cmdYes", "&Yes"}, {"cmdNo", "&No"}, {"cmdBack", "&Back"}}},
        {ScreenId::frmPriority,
         {{"cmdYes", "&Yes"},
          {"cmdNo", "&No"},
          {"cmdHelp", "&Help"},
          {"cmdAuthorNotes", "&Author Notes"},
          {"cmdBack", "&Back"}}},
    };
    Harness h;
    for (const auto& row : table) {
        const Screen& s = h.context.screen(row.id);
        // Collected by type and place, not by name, so an extra button in the row fails the
        // comparison just as a missing or swapped one does.
        std::vector<std::string> order;
        for (const auto& c : s.controls())
            if (c.type == ControlType::Button && c.place == Place::Row) order.push_back(c.name);
        std::vector<std::string> expected;
        for (const auto& [name, caption] : row.buttons) {
            EXPECT_EQ(s.control(name).caption, caption) << s.name() << " " << name;
            // cmdBack has its caption checked but is left out of the expected row, so it has to be
            // placed outside Place::Row: inside it, the name would turn up in order and not in
            // expected. The std::string makes this a comparison of text, not of addresses.
            if (std::string(name) != "cmdBack") expected.push_back(name);
        }
        EXPECT_EQ(order, expected) << s.name() << ": answer buttons left to right";
    }
}

// Captions are compared character for character, with leading blanks and inner runs included, so
// new wording on a screen has to be entered here too. The screens are read without a showing;
// texts that follow the kind or the state are left to the activation tests.
TEST(LegitimacyScreens, FixedTextsAndFonts) {
    Harness h;
    const Screen& superfl = h.context.screen(ScreenId::frmSuperfl);
    EXPECT_EQ(superfl.control("lblQuery").caption,
              "Was the name superfluous at the time of publication?");
    EXPECT_EQ(superfl.control("lblNote1").caption,
              "The type is that of the name which ought to hsve been adopted," + blanks(12) +
                  "unless the author designates another");
    EXPECT_EQ(superfl.control("lblNote3").caption,
              "If based on an earlier description, any superfluous elements" + blanks(9) +
                  "attached to it are inherited, unless deliberately excluded.");
    EXPECT_EQ(superfl.control("lblHyb").caption,
              "Superfluity cannot be solely inferred from the stated parentage.");

    const Screen& bas = h.context.screen(ScreenId::frmSuperfBas);
    EXPECT_EQ(bas.control("lblQuery").caption, "Was the basionym legitimate?");
    EXPECT_EQ(bas.control("lblQuery").font, arialBold(10.2));

    const Screen& rel = h.context.screen(ScreenId::frmRelOrderVar);
    EXPECT_EQ(rel.control("lblQuery").caption,
              "  Was only one infraspecific rank admitted in the whole publication?");
    EXPECT_EQ(rel.control("lblQuery").font, arialBold(10.2));
    EXPECT_EQ(rel.control("lblQuery").background, colour::white);
    EXPECT_EQ(rel.control("lblNote").caption, "   If yes, varietal rank can be assumed");
    EXPECT_EQ(rel.control("lblNote").background, colour::paleYellow);
    EXPECT_FALSE(rel.control("lblNote").font.bold);

    const Screen& unaware = h.context.screen(ScreenId::frmUnaware);
    EXPECT_EQ(unaware.control("lblQuery").caption, "Was the author unaware of the other name");
    EXPECT_TRUE(unaware.control("lblQuery").font.bold);
    EXPECT_EQ(unaware.control("lblText2").caption,
              "believing his name to represent an independent taxon?");

    const Screen& homo = h.context.screen(ScreenId::frmHomoName);
    EXPECT_EQ(homo.control("lblQuery").caption, "Is it a later homonym?");
    EXPECT_EQ(homo.control("lblText2").caption,
              "being the same as an earlier name or combination based on a different type, or "
              "confusingly similar to it.");

    const Screen& known = h.context.screen(ScreenId::frmKnownTaxon);
    EXPECT_EQ(known.control("lblText1").caption, "Can the name be associated with");
    EXPECT_EQ(known.control("lblText2").caption, "a recognizable taxon?");
    EXPECT_TRUE(known.control("lblText2").font.bold);

    const Screen& rank = h.context.screen(ScreenId::frmDescRank);
    EXPECT_EQ(
        rank.control("lblFam").caption,
        "The ending of the name can be taken to indicate rank, unless it would cause conflict");
}

// Slots start empty, except the two homonym questions', which start as "No".
TEST(LegitimacyScreens, InitialOutcomeSlots) {
    // The capital letter matters: a No answer stores "no" in these two slots, so the starting word
    // can be told from an answer. Nothing is shown here, so the slots hold what construction gave
    // them.
    Harness h;
    EXPECT_EQ(h.context.screen(ScreenId::frmHomoName).ScreenOutcome, "No");
    EXPECT_EQ(h.context.screen(ScreenId::frmHomoSub).ScreenOutcome, "No");
    for (ScreenId id : {ScreenId::frmSuperfl, ScreenId::frmSuperfBas, ScreenId::frmUnaware,
                        ScreenId::frmCombLegit, ScreenId::frmDescRank, ScreenId::frmRelOrderVar,
                        ScreenId::frmKnownTaxon, ScreenId::frmPriority})
        EXPECT_EQ(h.context.screen(id).ScreenOutcome, "") << screenName(id);
}

// ---- Activation tables ----------------------------------------------------------------

struct KindRow {
    int kind;
    const char* lblText3;
    bool info;  // frmHomoSub's lblInfo1
    bool hyb;   // frmSuperfl's lblHyb
};

// Shared by two tests, each reading its own columns. lblInfo1 is expected for kinds 6 and 9 and
// lblHyb for 8 and 9, so kind 9 is the one row with both.
const KindRow kKinds[] = {
    {1, "in the same family, or an orthographic variant of it?", false, false},
    {2, "in the same family, or an orthographic variant of it?", false, false},
    {3, "in the same species, or an orthographic variant of it?", false, false},
    {4, "in the same genus, or an orthographic variant of it?", false, false},
    {5, "in the same genus, or an orthographic variant of it?", false, false},
    {6, "in the same species, or an orthographic variant of it?", true, false},
    {7, "in the same species, or an orthographic variant of it?", false, false},
    {8, "in the same genus, or an orthographic variant of it?", false, true},
    {9, "in the same species, or an orthographic variant of it?", true, true},
};

// One screen shown again and again: what an earlier kind showed never stays.
TEST(LegitimacyActivation, HomoSubTextsByKind) {
    Harness h;
    // The second pass puts kind 1 right after kind 9, so the same screen has to hide lblInfo1
    // again and go back from the species wording to the family wording.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& row : kKinds) {
            setKind(h.state, row.kind);
            // Planted so that the check for Forward below cannot pass on what the previous round
            // left.
            h.state.NavResult = NavResult::Back;
            // Checks come before the button: the texts and the state of lblInfo1 are compared
            // while the screen is up, then cmdNo closes it. For kind 6 the entry asks for
            // lblInfo1?shown, for kind 7 lblInfo1?hidden.
            h.host.append(
                {{"frmHomoSub",
                  std::string("lblText1?=Is it the same as, or confusingly similar to,|"
                              "lblText2?=an earlier subdivision of any rank with a "
                              "different type|lblText3?=") +
                      row.lblText3 + "|lblInfo1?" + (row.info ? "shown" : "hidden") + "|cmdNo"}});
            EXPECT_EQ(h.show(ScreenId::frmHomoSub), "") << "kind " << row.kind;
            EXPECT_EQ(h.state.NavResult, NavResult::Forward);
        }
    }
    EXPECT_EQ(
        h.context.screen(ScreenId::frmHomoSub).control("lblInfo1").caption,
        "A consequence of this provision is that a single infraspecific epithet is sufficient, the "
        "citation of intermediate ranks being optional.");
}

// lblHyb belongs to the last two rows, so within one pass it is never hidden after having been
// shown. The second pass supplies that step, from kind 9 to kind 1. cmdNo closes the screen
// without opening a verdict, so one entry is enough for a round.
TEST(LegitimacyActivation, SuperflHybridNoteByKind) {
    Harness h;
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& row : kKinds) {
            setKind(h.state, row.kind);
            h.host.append({{"frmSuperfl",
                            std::string("lblHyb?") + (row.hyb ? "shown" : "hidden") + "|cmdNo"}});
            EXPECT_EQ(h.show(ScreenId::frmSuperfl), "") << "kind " << row.kind;
        }
    }
}

struct FamRow {
    int kind;
    int year;
    bool shown;
};

// The note needs both kind 2 and a year from 1886 on: {2, 1885} hides it, {2, 1886} shows it, and
// {1, 1886} hides it because of the kind. The rows share one screen, so {2, 1753} straight after
// {2, 1886} also checks that the label is taken down again.
TEST(LegitimacyActivation, DescRankFamilyNoteByYearAndKind) {
    const FamRow rows[] = {{2, 1885, false}, {2, 1886, true},  {2, 1753, false},
                           {2, 2026, true},  {1, 1886, false}, {4, 1886, false},
                           {6, 1900, false}, {9, 1885, false}, {2, 1885, false}};
    Harness h;
    for (const auto& r : rows) {
        setKind(h.state, r.kind);
        h.state.PubYear = static_cast<std::int16_t>(r.year);
        h.state.RankMisplaced = true;  // cleared by every activation
        h.host.append(
            {{"frmDescRank", std::string("lblFam?") + (r.shown ? "shown" : "hidden") + "|cmdYes"}});
        EXPECT_EQ(h.show(ScreenId::frmDescRank), "") << r.kind << " " << r.year;
        EXPECT_FALSE(h.state.RankMisplaced);
        EXPECT_EQ(h.context.screen(ScreenId::frmDescRank).ScreenOutcome, "pass");
    }
}

// The captions are put together from ParentTerm and NameTerm when a screen is shown: with "genus"
// in ParentTerm, lblText2 has to read "legitimate genus?". The blank that ends lblText1 is part of
// the comparison.
TEST(LegitimacyActivation, ComposedQuestions) {
    Harness h;
    for (const char* parent : {"family", "genus", "species"}) {
        h.state.ParentTerm = parent;
        h.host.append(
            {{"frmCombLegit",
              std::string("lblText1?=Is the epithet combined with a |lblText2?=legitimate ") +
                  parent + "?|cmdYes"}});
        EXPECT_EQ(h.show(ScreenId::frmCombLegit), "") << parent;
    }
    // "name" comes back after "epithet", so the caption has to be rebuilt at a later showing.
    // cmdBack closes this screen because both of its answers open a verdict, which would need an
    // entry of its own.
    for (const char* term : {"name", "epithet", "name"}) {
        h.state.NameTerm = term;
        h.host.append({{"frmPriority",
                        std::string("lblText1?=Is it the earliest available ") + term +
                            "|lblText2?=of its rank within the same taxonomic circumscription?|"
                            "cmdBack"}});
        EXPECT_EQ(h.show(ScreenId::frmPriority), "") << term;
    }
}

// ---- Handlers -------------------------------------------------------------------------

TEST(LegitimacyHandlers, SuperflYesOpensTheVerdictOnlyForAnOriginalName) {
    // For a name that is not original, Yes stores "fail" and ends there: the script has no entry
    // for a verdict, and NavResult is Forward.
    Harness h({{"frmSuperfl", "cmdYes"}});
    h.state.IsOriginalName = false;
    EXPECT_EQ(h.show(ScreenId::frmSuperfl), "");
    EXPECT_EQ(h.host.remaining(), 0u);
    EXPECT_EQ(h.context.screen(ScreenId::frmSuperfl).ScreenOutcome, "fail");
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);

    h.state.IsOriginalName = true;
    h.state.ArticleRef = "52";
    // The same Yes now opens frmIllegit, which shows the reference planted in ArticleRef. Back on
    // the verdict turns NavResult to Again, yet the question's slot still holds "fail" until the
    // later No overwrites it.
    h.host.append({{"frmSuperfl", "cmdYes"}, {"frmIllegit", "txtArticle?=52|cmdBack"}});
    EXPECT_EQ(h.show(ScreenId::frmSuperfl), "");
    EXPECT_EQ(h.state.NavResult, NavResult::Again);
    EXPECT_EQ(h.context.screen(ScreenId::frmSuperfl).ScreenOutcome, "fail");

    h.host.append({{"frmSuperfl", "cmdNo"}});
    EXPECT_EQ(h.show(ScreenId::frmSuperfl), "");
    EXPECT_EQ(h.context.screen(ScreenId::frmSuperfl).ScreenOutcome, "pass");
    EXPECT_EQ(h.host.remaining(), 0u);
}

// frmSuperfBas puts "52.3" in ArticleRef and clears IsSuperfluous on activation. Yes then sets the
// flag and opens frmIncorrect; No leaves it cleared and opens frmIllegit. The different leftovers,
// "52", "elsewhere" and "x", show that the reference does not depend on what stood there before.
TEST(LegitimacyHandlers, SuperfBasSetsItsReferenceAndTheFlag) {
    Harness h({{"frmSuperfBas", "?ref=52.3|cmdYes"},
               {"frmIncorrect", "txtArt?=52.3|lblSuperfl?shown|cmdBack"}});
    h.state.ArticleRef = "52";
    EXPECT_EQ(h.show(ScreenId::frmSuperfBas), "");
    EXPECT_TRUE(h.state.IsSuperfluous);
    EXPECT_EQ(h.state.NavResult, NavResult::Again);

    // This verdict is left by cmdNewName and gives Forward, where cmdBack gave Again above.
    // IsSuperfluous is still true from the first showing, which makes its clearing visible.
    h.host.append({{"frmSuperfBas", "cmdNo"}, {"frmIllegit", "txtArticle?=52.3|cmdNewName"}});
    h.state.ArticleRef = "elsewhere";
    EXPECT_EQ(h.show(ScreenId::frmSuperfBas), "");
    EXPECT_FALSE(h.state.IsSuperfluous);  // cleared by the second activation
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);

    // Back: the flag is cleared, the reference stands at "52.3".
    h.state.IsSuperfluous = true;
    h.state.ArticleRef = "x";
    h.host.append({{"frmSuperfBas", "cmdBack"}});
    EXPECT_EQ(h.show(ScreenId::frmSuperfBas), "");
    EXPECT_FALSE(h.state.IsSuperfluous);
    EXPECT_EQ(h.state.ArticleRef, "52.3");
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
    EXPECT_EQ(h.context.screen(ScreenId::frmSuperfBas).ScreenOutcome, "");
}

TEST(LegitimacyHandlers, HomonymQuestionsStoreTheirWordAndHelpKeepsThemUp) {
    for (ScreenId id : {ScreenId::frmHomoName, ScreenId::frmHomoSub}) {
        const std::string name(screenName(id));
        // The question's first entry covers both help presses and the answer, because the question
        // stays up while frmOrthVarNotes opens and closes over it. Had Help closed it, the second
        // cmdHelp could not be pressed in the same entry.
        Harness h({{name, "cmdHelp|cmdHelp|cmdYes"},
                   {"frmOrthVarNotes", "cmdCancel"},
                   {"frmOrthVarNotes", "cmdCancel"},
                   {name, "cmdNo"}});
        setKind(h.state, 6);
        h.state.NavResult = NavResult::Back;
        EXPECT_EQ(h.show(id), "") << name;
        EXPECT_EQ(h.context.screen(id).ScreenOutcome, "yes");
        EXPECT_EQ(h.state.NavResult, NavResult::Forward);
        EXPECT_EQ(h.show(id), "") << name;
        EXPECT_EQ(h.context.screen(id).ScreenOutcome, "no");
        EXPECT_EQ(h.host.remaining(), 0u);
    }
}

// frmUnaware stays up beneath its verdict: the verdict's activation sees it still shown.
template <class Verdict>
class WatchingVerdict : public Verdict {
  public:
    explicit WatchingVerdict(Context& context) : Verdict(context) {}
    // Runs the real activation, then looks up frmUnaware in the same context. The look has to be
    // taken here: by the time the test regains control the verdict has closed and frmUnaware is
    // hidden.
    void activate() override {
        Verdict::activate();
        unawareUp = this->context_.screen(ScreenId::frmUnaware).shown();
    }
    // Stays false if the verdict is never activated, so the test's check fails in that case too.
    bool unawareUp = false;
};

// Puts the watching screen in place of frmIllegit and leaves other ids to makeScreen. The
// static_cast in the test below relies on this, as it is valid only for an object built as a
// WatchingVerdict.
std::unique_ptr<Screen> watchingFactory(ScreenId id, Context& context) {
    if (id == ScreenId::frmIllegit) return std::make_unique<WatchingVerdict<frmIllegit>>(context);
    return makeScreen(id, context);
}

// Put together by hand, where the other tests use Harness, because the context has to be given
// watchingFactory. The context is declared after the state and the host it is built on, so it is
// destroyed before them.
TEST(LegitimacyHandlers, UnawareStaysUpBeneathItsVerdict) {
    ChecklistState state;
    ScriptedHost host({{"frmUnaware", "cmdYes"}, {"frmIllegit", "txtArticle?=53.4|cmdBack"}});
    host.watch(state);
    Context context(state, host, watchingFactory);
    state.ArticleRef = "53.4";
    Screen& unaware = context.screen(ScreenId::frmUnaware);
    host.showModal(unaware);
    EXPECT_EQ(host.failure(), "");
    EXPECT_TRUE(
        static_cast<WatchingVerdict<frmIllegit>&>(context.screen(ScreenId::frmIllegit)).unawareUp);
    EXPECT_FALSE(unaware.shown());  // hidden once the verdict closed
    EXPECT_EQ(state.NavResult, NavResult::Again);
    // Yes passes the caller's reference on unchanged and writes no word in the slot, while the
    // Aware answer in the next test replaces the reference.
    EXPECT_EQ(state.ArticleRef, "53.4");
    EXPECT_EQ(unaware.ScreenOutcome, "");
}

// While the question is up the caller's "53.1, 53.3" still stands; cmdNo, captioned "&Aware",
// changes it to "50D.1" before frmMisapplied is checked. The ?ref checks on both entries pin the
// change between them.
TEST(LegitimacyHandlers, UnawareAwareSetsItsOwnReference) {
    Harness h(
        {{"frmUnaware", "?ref=53.1, 53.3|cmdNo"}, {"frmMisapplied", "?ref=50D.1|cmdNewName"}});
    h.state.ArticleRef = "53.1, 53.3";
    EXPECT_EQ(h.show(ScreenId::frmUnaware), "");
    EXPECT_EQ(h.state.ArticleRef, "50D.1");
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    EXPECT_EQ(h.context.screen(ScreenId::frmUnaware).ScreenOutcome, "");
}

struct DescRankCase {
    int kind;
    int year;
    const char* outcome;
    const char* verdict;  // empty: none
    bool rankMisplaced;
};

// The result of No follows kind and year. In the 1953 rows the verdict is frmInvalid; in earlier
// years it is frmIncorrect with RankMisplaced set, except that kind 6 up to 1889 stores "var" and
// opens nothing. So kind 6 goes from "var" in 1889 to "fail" in 1890, while kind 4 already fails
// in 1889.
TEST(LegitimacyHandlers, DescRankNoDecision) {
    const DescRankCase cases[] = {
        {6, 1889, "var", "", false},
        {6, 1890, "fail", "frmIncorrect", true},
        {6, 1952, "fail", "frmIncorrect", true},
        {6, 1953, "fail", "frmInvalid", false},
        {6, 1753, "var", "", false},
        {4, 1889, "fail", "frmIncorrect", true},
        {4, 1952, "fail", "frmIncorrect", true},
        {4, 1953, "fail", "frmInvalid", false},
        {2, 1800, "fail", "frmIncorrect", true},
        {9, 1880, "fail", "frmIncorrect", true},
    };
    // One harness serves the whole table, so the rows also check that RankMisplaced is taken back:
    // 1953 follows 1952 and has to clear the flag that row left set.
    Harness h;
    for (const auto& c : cases) {
        setKind(h.state, c.kind);
        h.state.PubYear = static_cast<std::int16_t>(c.year);
        h.state.ArticleRef = "37.1-3";
        h.host.append({{"frmDescRank", "cmdNo"}});
        const std::string verdict = c.verdict;
        // The verdict is queued behind the question, in the order they open, and a row with an
        // empty verdict queues nothing. lblNoRank is looked for on frmIncorrect because the rows
        // naming that verdict are the ones that expect RankMisplaced.
        if (verdict == "frmIncorrect")
            h.host.append({{"frmIncorrect", "lblNoRank?shown|txtArt?=37.1-3|cmdNewName"}});
        else if (verdict == "frmInvalid")
            h.host.append({{"frmInvalid", "txtArt?=37.1-3|cmdNewName"}});
        EXPECT_EQ(h.show(ScreenId::frmDescRank), "") << c.kind << " " << c.year;
        EXPECT_EQ(h.host.remaining(), 0u) << c.kind << " " << c.year;
        EXPECT_EQ(h.context.screen(ScreenId::frmDescRank).ScreenOutcome, c.outcome)
            << c.kind << " " << c.year;
        EXPECT_EQ(h.state.RankMisplaced, c.rankMisplaced) << c.kind << " " << c.year;
        EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    }
}

TEST(LegitimacyHandlers, RelOrderVarSetsTheRankFlag) {
    Harness h({{"frmRelOrderVar", "cmdYes"}});
    // Starts true so that Yes has something to clear. It is false by the time No is tried, so the
    // flag really changes in both directions.
    h.state.RankMisplaced = true;
    EXPECT_EQ(h.show(ScreenId::frmRelOrderVar), "");
    EXPECT_FALSE(h.state.RankMisplaced);
    EXPECT_EQ(h.context.screen(ScreenId::frmRelOrderVar).ScreenOutcome, "pass");

    h.state.ArticleRef = "37.1-3";
    h.host.append({{"frmRelOrderVar", "cmdNo"},
                   {"frmIncorrect", "lblNoRank?shown|txtArt?=37.1-3|cmdNewName"}});
    EXPECT_EQ(h.show(ScreenId::frmRelOrderVar), "");
    EXPECT_TRUE(h.state.RankMisplaced);
    EXPECT_EQ(h.context.screen(ScreenId::frmRelOrderVar).ScreenOutcome, "fail");
    EXPECT_EQ(h.host.remaining(), 0u);
}

struct AnswerCase {
    ScreenId id;
    const char* button;
    const char* outcome;
    const char* verdict;  // empty: none
};

TEST(LegitimacyHandlers, AnswersStoreTheirWordsAndOpenTheirVerdicts) {
    const AnswerCase cases[] = {
        {ScreenId::frmCombLegit, "cmdYes", "pass", ""},
        {ScreenId::frmCombLegit, "cmdNo", "fail", "frmIncorrect"},
        {ScreenId::frmKnownTaxon, "cmdYes", "pass", ""},
        {ScreenId::frmKnownTaxon, "cmdNo", "fail", "frmUncertainApp"},
        // frmPriority leaves no word: the slot keeps what it had, a word no screen here writes.
        {ScreenId::frmPriority, "cmdYes", "neither", "frmCorrect"},
        {ScreenId::frmPriority, "cmdNo", "neither", "frmIncorrect"},
    };
    for (const auto& c : cases) {
        Harness h({{std::string(screenName(c.id)), c.button}});
        // An empty verdict begins with the terminating zero, so *c.verdict is false and no second
        // entry is queued. The field may be empty but not null.
        if (*c.verdict) h.host.append({{c.verdict, "cmdNewName"}});
        // Planted before the showing, so the slot tells a stored "pass" or "fail" from an answer
        // that stored nothing.
        h.context.screen(c.id).ScreenOutcome = "neither";
        EXPECT_EQ(h.show(c.id), "") << screenName(c.id) << " " << c.button;
        EXPECT_EQ(h.host.remaining(), 0u) << screenName(c.id) << " " << c.button;
        EXPECT_EQ(h.context.screen(c.id).ScreenOutcome, c.outcome)
            << screenName(c.id) << " " << c.button;
        EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    }
}

// Back sets Back, hides, and leaves the slot as it was.
TEST(LegitimacyHandlers, BackStoresNoWord) {
    for (ScreenId id :
         {ScreenId::frmSuperfl, ScreenId::frmSuperfBas, ScreenId::frmHomoName, ScreenId::frmHomoSub,
          ScreenId::frmUnaware, ScreenId::frmCombLegit, ScreenId::frmDescRank,
          ScreenId::frmRelOrderVar, ScreenId::frmKnownTaxon, ScreenId::frmPriority}) {
        // The script has one entry, so Back has to close the question by itself, even on
        // frmPriority, where both answers open a verdict.
        Harness h({{std::string(screenName(id)), "cmdBack"}});
        h.context.screen(id).ScreenOutcome = "neither";
        EXPECT_EQ(h.show(id), "") << screenName(id);
        EXPECT_EQ(h.state.NavResult, NavResult::Back) << screenName(id);
        EXPECT_EQ(h.context.screen(id).ScreenOutcome, "neither") << screenName(id);
        EXPECT_FALSE(h.context.screen(id).shown());
    }
}

// ---- Help screens ---------------------------------------------------------------------

TEST(LegitimacyHelp, CancelHidesAndLeavesNavResultAlone) {
    for (ScreenId id :
         {ScreenId::frmOrthVarNotes, ScreenId::frmPriorNotes, ScreenId::frmAuthorNotes}) {
        Harness h({{std::string(screenName(id)), "cmdCancel"}});
        // Back is the telling start value: a notes screen that set Forward, as the questions do,
        // would be found out.
        h.state.NavResult = NavResult::Back;
        EXPECT_EQ(h.show(id), "") << screenName(id);
        EXPECT_EQ(h.state.NavResult, NavResult::Back) << screenName(id);
        EXPECT_EQ(h.context.screen(id).ScreenOutcome, "");
    }
}

// Gathers the captions of labels in the order the screen holds them, so the tests below pin
// wording, order and number of labels at once. Buttons such as cmdCancel are passed over.
std::vector<std::string> texts(const Screen& s) {
    std::vector<std::string> out;
    for (const auto& c : s.controls())
        if (c.type == ControlType::Label) out.push_back(c.caption);
    return out;
}

// Three labels are expected. Adjacent literals are joined before + applies, so a line break
// between quotes adds nothing to the text; gaps come from blanks() or from blanks inside the
// quotes.
TEST(LegitimacyHelp, OrthVarNotesTexts) {
    Harness h;
    const std::vector<std::string> expected = {
        "Orthographic variants",
        "   A name can have only one valid orthography." + blanks(36) +
            "Variants in the original spelling are decided by which best fits the rules, or the "
            "first "
            "author who explicitly adopts one of them." +
            blanks(2) + "Later variants are automatically amended to the original form.",
        blanks(3) +
            "Confusingly similar names based on the same type are treated as variants, even though "
            "their etymology may be different." +
            blanks(16) +
            "Similar names based on different types are treated as homonyms if they are likely to "
            "be "
            "confused." +
            blanks(2) +
            "There is no simple definition of confusion, taxonomic proximity and established "
            "practicebeing "
            "important considerations." +
            blanks(2) + "The decision ultimately rests with the General Committee.",
    };
    EXPECT_EQ(texts(h.context.screen(ScreenId::frmOrthVarNotes)), expected);
}

// Five labels are expected. The fourth ends in 23 blanks, which count in the comparison although
// they follow the last visible character.
TEST(LegitimacyHelp, PriorNotesTexts) {
    Harness h;
    const std::vector<std::string> expected = {
        "Priority",
        blanks(4) + "A name has no priority outside its own rank." + blanks(32) +
            "Within its rank the earliest legitimate name takes priority, its date being the one "
            "printed on "
            "the publication unless proved wrong.. Parallel publication in printed and electronic "
            "form "
            "bears the same date, unless evidently different",
        blanks(3) +
            "Transfers take priority from their basionym; replacement names from their own "
            "publication; autonyms from the name which established them, and have priority over "
            "this.",
        blanks(3) +
            "If homonyms or synonyms have equal priority, the author who first chooses between "
            "them "
            "must be followed." +
            blanks(23),
        "Fossils do not compete with living plants",
    };
    EXPECT_EQ(texts(h.context.screen(ScreenId::frmPriorNotes)), expected);
}

// Seven labels are expected. The fourth holds three examples in one caption: a single blank comes
// before the second, "Smith emend Jones", and 83 blanks before the third, "Black ex Brown".
TEST(LegitimacyHelp, AuthorNotesTexts) {
    Harness h;
    const std::vector<std::string> expected = {
        "Author citation",
        blanks(3) + "Authorship is ascribed to the person validating the" + blanks(2) +
            "diagnosis or combination; he is not necessarily the author of the publication.",
        blanks(3) +
            "When a name is recombined or changed in rank, the author of the basionym is cited in "
            "parentheses; but not if it is a replacement name or of suprageneric rank.",
        "Smith in Jones: name and description by Smith in a book by Jones Smith emend Jones: "
        "circumscription "
        "modified by" +
            blanks(2) + "Jones without" + blanks(9) +
            "change of type (but if the type is excluded a homonym is" + blanks(17) + "created)." +
            blanks(83) + "Black ex Brown: name proposed by Black and subsequently" + blanks(15) +
            "validated by Brown.",
        "In these examples Jones is treated as part of a bibliographic reference, not a citation;" +
            blanks(2) + "Black may br omitted.",
        blanks(3) + "Nomenclatural status may be clarified by explanatory abbreviations such as:," +
            blanks(2) + "nom.nud., nom. cons., nom. superfl.",
        blanks(3) +
            "Bibliographic references should make a clear distinction between true synonyms and "
            "misapplied names." +
            blanks(2) + "The latter are commonly cited as:" + blanks(2) + "Auct. non Jones," +
            blanks(2) + "sensu Black non Jones.",
    };
    EXPECT_EQ(texts(h.context.screen(ScreenId::frmAuthorNotes)), expected);
}

}  // namespace
}  // namespace brelin::test
