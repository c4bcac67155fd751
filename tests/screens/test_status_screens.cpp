/*
 * Checks the screens that ask about a name's status and rank order: their stored texts, which
 * labels they show for a given rank kind and year, and what each answer leaves behind. A test sets
 * the shared state, queues script entries in the order the screens open, then calls show, which
 * yields an empty string when the run matched. Results are read from two places: ScreenOutcome on
 * the screen's own record, and NavResult in the shared state. An answer can open a verdict screen,
 * and the button pressed there then decides NavResult.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

// Spells out run lengths as numbers, because the length of a run decides whether displayText keeps
// it or breaks the line.
std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

TEST(StatusScreens, Texts) {
    Harness h;
    const Screen& proscribed = h.context.screen(ScreenId::frmProscribed);
    EXPECT_EQ(
        proscribed.control("lblQuery").caption,
        "Is the name taken from a work of unorthodox nomenclature listed in App. VI of the Code?");
    EXPECT_TRUE(proscribed.control("lblQuery").font.bold);
    EXPECT_EQ(proscribed.control("lblNote").caption,
              "After 1800 the only listed work is tarvenot's Flora Europae");

    const Screen& conserve = h.context.screen(ScreenId::frmConserve);
    EXPECT_EQ(conserve.control("fraConserve").caption, "Is the name listed as:");
    EXPECT_TRUE(conserve.control("fraConserve").font.bold);
    EXPECT_EQ(conserve.control("Option1").caption, "Conserved");
    EXPECT_EQ(conserve.control("Option2").caption, "Rejected");
    EXPECT_EQ(conserve.control("Option3").caption, "Neither?");
    for (const char* o : {"Option1", "Option2", "Option3"})
        EXPECT_EQ(conserve.control(o).container, "fraConserve") << o;
    EXPECT_EQ(conserve.control("lblInfo2").caption, "If in doubt look it up in Appendix to Code.");
    EXPECT_EQ(conserve.control("lblInfo1").caption, "Many family names have been conserved.");

    const Screen& unlist = h.context.screen(ScreenId::frmConserveUnlist);
    EXPECT_EQ(unlist.control("lblQuery").caption,
              blanks(3) + "Is there an earlier legitimate synonym not listed as rejected?");
    // Compares the whole font, so a change of face or size fails here as well as a loss of bold.
    EXPECT_EQ(unlist.control("lblQuery").font, arialBold(10.2));
    EXPECT_EQ(unlist.control("lblQuery").background, colour::white);

    const Screen& order = h.context.screen(ScreenId::frmRelOrder);
    // Captions are compared as stored, before displayText, so the blank at the end of lblRanks3
    // and the leading indents count.
    const std::pair<const char*, std::string> orderTexts[] = {
        {"lblQuery", "Is the subdivision in the correct relative order of:"},
        {"lblRanks1", "Kingdom, division (or phylum), class, order,"},
        {"lblRanks2", "family, tribe,"},
        {"lblRanks3", "genus, section, series, "},
        {"lblRanks4", "species, variety, form?"},
        {"lblNote1",
         "Notes: Supplementary ranks may be intercalated, even if their rank is unspecified."},
        {"lblNote2", blanks(4) + "When rank uncertain all parts of the same work (but not other"},
        {"lblNote3", "editions) should be considered for an indication of author's intent"},
        {"lblNote4",
         blanks(3) + "When a subdivision is ranked before a principal name (family, genus," +
             blanks(2) +
             "species), only the subdivision is considered out of order. Otherwise both are."},
        {"lblFam", blanks(2) +
                       "The ending of the name can be taken to indicate rank, unless this would "
                       "cause a conflict"},
    };
    for (const auto& [name, text] : orderTexts)
        EXPECT_EQ(order.control(name).caption, text) << name;
    EXPECT_TRUE(order.control("lblQuery").font.bold);
    EXPECT_FALSE(order.control("lblRanks1").font.bold);
    for (const char* n : {"lblQuery", "lblRanks1", "lblRanks2", "lblRanks3", "lblRanks4"})
        EXPECT_EQ(order.control(n).container, "Shape1") << n;
}

TEST(StatusScreens, ConserveNotesTexts) {
    Harness h;
    const Screen& notes = h.context.screen(ScreenId::frmConserveNotes);
    const std::pair<const char*, std::string> texts[] = {
        {"lblTitle", "Conserved and rejected names"},
        {"lblNote1",
         "These are intended to clarify the usage of ambiguous or widely misapplied names." +
             blanks(2) + "They are listed in Appendices II-IV of the publishedCode"},
        {"lblNote2", "Conservation protects against:"},
        {"lblFam", "All competing names"},
        {"lblGen", "All names based on the same type" + blanks(2) + "Any other names listed" +
                       blanks(18) + "All homonyms" + blanks(18) + "Competing typification" +
                       blanks(5) + "Competing orhography"},
        {"lblSp", "Any combinations based on listed names" + blanks(8) +
                      "(if only a later combination is listed, the" + blanks(8) +
                      "basionym remains available)"},
        {"lblRestore", "Listed names can be restored if shown to be different"},
        {"lblNote3",
         "Species and subdivisions of a genus assigned to a conserved genus but previously "
         "combined "
         "with a rejected homonym, are legitimate without change of author or date if there is no "
         "other obstacle"},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(notes.control(name).caption, text) << name;
    // The list stands indented below its heading, one item a line.
    for (const char* n : {"lblFam", "lblGen", "lblSp"}) EXPECT_GT(notes.control(n).indent, 0) << n;
    // The caption holds runs of 2, 18, 18 and 5 blanks. The run of 2 is below the limit of five
    // and stays, so the first two phrases share a line, while each of the other three runs becomes
    // one break, giving four lines.
    EXPECT_EQ(displayText(notes.control("lblGen").caption),
              "All names based on the same type  Any other names listed\nAll homonyms\n"
              "Competing typification\nCompeting orhography");
}

// One row of expected visibility: the rank kind, then whether lblFam, lblGen, lblSp and lblRestore
// are shown for it.
struct NotesCase {
    int kind;
    bool fam, gen, sp, restore;
};

// Kind 1 shows only the family list. Kind 3 shows lblGen and lblRestore without lblSp, and the
// other kinds tried, 2 and 4 to 9, show all three. Since one record serves the whole run, every
// label has to be set both ways on each show; code that only hid labels would fail when kind 1 is
// followed by kind 5.
TEST(StatusScreens, ConserveNotesListsByKindWithNothingCarriedOver) {
    // Shown again and again on one record, in an order that flips every label.
    const NotesCase cases[] = {{3, false, true, false, true}, {1, true, false, false, false},
                               {5, false, true, true, true},  {1, true, false, false, false},
                               {2, false, true, true, true},  {3, false, true, false, true},
                               {4, false, true, true, true},  {6, false, true, true, true},
                               {7, false, true, true, true},  {8, false, true, true, true},
                               {9, false, true, true, true},  {1, true, false, false, false}};
    Harness h;
    for (const NotesCase& c : cases) {
        auto vis = [](const char* name, bool shown) {
            return std::string(name) + (shown ? "?shown" : "?hidden");
        };
        // The entry is queued just before its show and checks the labels while the screen is open.
        // For kind 3 it begins "lblFam?hidden|lblGen?shown|lblSp?hidden". lblNote3 is expected for
        // every kind.
        h.host.append(
            {{"frmConserveNotes", vis("lblFam", c.fam) + "|" + vis("lblGen", c.gen) + "|" +
                                      vis("lblSp", c.sp) + "|" + vis("lblRestore", c.restore) +
                                      "|lblNote3?shown|cmdCancel"}});
        h.state.RankKind = static_cast<std::int16_t>(c.kind);
        h.state.NavResult = NavResult::Back;  // a notes screen leaves NavResult alone
        EXPECT_EQ(h.show(ScreenId::frmConserveNotes), "") << c.kind;
        EXPECT_EQ(h.state.NavResult, NavResult::Back) << c.kind;
    }
}

TEST(StatusScreens, ConserveFamilyNoteByKind) {
    Harness h;
    // Kind 1 comes back between the others, so lblInfo1 must be switched on again and not merely
    // hidden once. lblInfo2 stays shown throughout.
    const std::pair<int, const char*> notes[] = {{1, "shown"},  {3, "hidden"}, {1, "shown"},
                                                 {4, "hidden"}, {5, "hidden"}, {8, "hidden"},
                                                 {1, "shown"},  {2, "hidden"}};
    for (const auto& [kind, info1] : notes) {
        h.host.append(
            {{"frmConserve", std::string("lblInfo1?") + info1 + "|lblInfo2?shown|cmdBack"}});
        h.state.RankKind = static_cast<std::int16_t>(kind);
        EXPECT_EQ(h.show(ScreenId::frmConserve), "") << kind;
    }
}

TEST(StatusScreens, ConserveAnswersAndTheirWords) {
    // Option3 is ticked when the screen first opens. After that the last choice carries over: the
    // third show starts with Option1 ticked from the second, and the fourth and fifth start with
    // Option2.
    Harness h({{"frmConserve", "Option3?ticked|Option1?unticked|Option2?unticked|cmdNext"},
               {"frmConserve", "Option1|cmdNext"},
               {"frmConserve", "Option1?ticked|Option2|Option1?unticked|cmdNext"},
               {"frmIncorrect", "txtArt?=14|cmdBack"},
               {"frmConserve", "Option2?ticked|cmdBack"},
               {"frmConserve", "Option2?ticked|Option3|cmdNext"}});
    h.state.RankKind = 5;
    // The verdict screen shows this reference in txtArt, which the frmIncorrect entry checks.
    h.state.ArticleRef = "14";
    // The reference is taken once and stays good for every show below, because the context returns
    // the same record for an id.
    Screen& s = h.context.screen(ScreenId::frmConserve);
    EXPECT_EQ(h.show(ScreenId::frmConserve), "");
    EXPECT_EQ(s.ScreenOutcome, "neither");
    EXPECT_EQ(h.show(ScreenId::frmConserve), "");
    EXPECT_EQ(s.ScreenOutcome, "conserve");
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    EXPECT_EQ(h.show(ScreenId::frmConserve), "");
    // The word is stored even though the user then went back from the verdict, so ScreenOutcome
    // alone does not tell that the question is to be asked again.
    EXPECT_EQ(s.ScreenOutcome, "reject");
    EXPECT_EQ(h.state.NavResult, NavResult::Again);  // what the verdict left
    EXPECT_EQ(h.show(ScreenId::frmConserve), "");
    EXPECT_EQ(s.ScreenOutcome, "reject");  // Back stores no word
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
    EXPECT_EQ(h.show(ScreenId::frmConserve), "");
    EXPECT_EQ(s.ScreenOutcome, "neither");
    // Zero left over proves that each queued screen did open; a verdict screen that was skipped
    // would leave its entry behind.
    EXPECT_EQ(h.host.remaining(), 0u);
}

// Help is opened twice within a single show of frmConserve, so that screen has one entry and the
// notes have two. Option2 must still be ticked after each return, and lblInfo1 must still be
// hidden for kind 3. The final Next stores "reject" and opens frmIncorrect, where cmdNewName gives
// Forward.
TEST(StatusScreens, ConserveHelpOpensTheNotesAndReturnsToTheSameQuestion) {
    Harness h({{"frmConserve",
                "Option2|cmdHelp|Option2?ticked|lblInfo1?hidden|cmdHelp|Option2?ticked|cmdNext"},
               {"frmConserveNotes", "lblGen?shown|lblSp?hidden|cmdCancel"},
               {"frmConserveNotes", "cmdCancel"},
               {"frmIncorrect", "cmdNewName"}});
    h.state.RankKind = 3;
    EXPECT_EQ(h.show(ScreenId::frmConserve), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u);
    EXPECT_EQ(h.context.screen(ScreenId::frmConserve).ScreenOutcome, "reject");
    // The notes only inform, so they leave no word of their own for a caller to read.
    EXPECT_EQ(h.context.screen(ScreenId::frmConserveNotes).ScreenOutcome, "");
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
}

// No is the passing answer here, since the question asks whether the work is a listed one. Yes
// stores "fail" and opens frmInvalid, where Back turns NavResult into Again. Back on the question
// itself gives Back and leaves the earlier "fail" in place.
TEST(StatusScreens, ProscribedAnswers) {
    Harness h({{"frmProscribed", "cmdNo"},
               {"frmProscribed", "cmdYes"},
               {"frmInvalid", "txtArt?=34.1|cmdBack"},
               {"frmProscribed", "cmdBack"}});
    h.state.ArticleRef = "34.1";
    Screen& s = h.context.screen(ScreenId::frmProscribed);
    EXPECT_EQ(h.show(ScreenId::frmProscribed), "");
    EXPECT_EQ(s.ScreenOutcome, "pass");
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    EXPECT_EQ(h.show(ScreenId::frmProscribed), "");
    EXPECT_EQ(s.ScreenOutcome, "fail");
    EXPECT_EQ(h.state.NavResult, NavResult::Again);
    EXPECT_EQ(h.show(ScreenId::frmProscribed), "");
    EXPECT_EQ(s.ScreenOutcome, "fail");
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
    EXPECT_EQ(h.host.remaining(), 0u);
}

// Both answers lead to a verdict screen, Yes to frmIncorrect and No to frmCorrect, so only
// NavResult carries the result: Forward after cmdNewName, Again after Back on the verdict, and
// Back from the question itself.
TEST(StatusScreens, ConserveUnlistAnswersLeaveNoWord) {
    Harness h({{"frmConserveUnlist", "cmdYes"},
               {"frmIncorrect", "txtArt?=14|cmdNewName"},
               {"frmConserveUnlist", "cmdNo"},
               {"frmCorrect", "cmdBack"},
               {"frmConserveUnlist", "cmdBack"}});
    h.state.ArticleRef = "14";
    const Screen& s = h.context.screen(ScreenId::frmConserveUnlist);
    EXPECT_EQ(h.show(ScreenId::frmConserveUnlist), "");
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    EXPECT_EQ(h.show(ScreenId::frmConserveUnlist), "");
    EXPECT_EQ(h.state.NavResult, NavResult::Again);
    EXPECT_EQ(h.show(ScreenId::frmConserveUnlist), "");
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
    EXPECT_EQ(s.ScreenOutcome, "");
    EXPECT_EQ(h.host.remaining(), 0u);
}

// Here Yes passes and opens no verdict, while No stores "fail" and opens frmInvalid with the
// article reference. Leaving that verdict by cmdNewName gives Forward even though the answer
// failed, so a caller has to read ScreenOutcome to tell the two apart.
TEST(StatusScreens, RelOrderAnswers) {
    Harness h({{"frmRelOrder", "cmdYes"},
               {"frmRelOrder", "cmdNo"},
               {"frmInvalid", "txtArt?=5.1|cmdNewName"},
               {"frmRelOrder", "cmdBack"}});
    h.state.ArticleRef = "5.1";
    h.state.RankKind = 4;
    Screen& s = h.context.screen(ScreenId::frmRelOrder);
    EXPECT_EQ(h.show(ScreenId::frmRelOrder), "");
    EXPECT_EQ(s.ScreenOutcome, "pass");
    EXPECT_EQ(h.show(ScreenId::frmRelOrder), "");
    EXPECT_EQ(s.ScreenOutcome, "fail");
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    EXPECT_EQ(h.show(ScreenId::frmRelOrder), "");
    // Left from the show before, as Back does not write a word.
    EXPECT_EQ(s.ScreenOutcome, "fail");
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
    EXPECT_EQ(h.host.remaining(), 0u);
}

// One row: rank kind, publication year, and whether lblFam is expected to be shown.
struct RelOrderCase {
    int kind;
    int year;
    bool famNote;
};

// The note needs both kind 2 and a year from 1886 on: kind 2 with 1885 hides it, 1886 shows it,
// and kind 4 with 1886 hides it again. The last row returns to a shown case after hidden ones on
// the same record.
TEST(StatusScreens, RelOrderFamilyNoteByKindAndYear) {
    const RelOrderCase cases[] = {{2, 1885, false}, {2, 1886, true},  {2, 1753, false},
                                  {2, 2026, true},  {4, 1886, false}, {2, 1900, true},
                                  {6, 1950, false}, {9, 1990, false}, {2, 1884, false},
                                  {1, 1990, false}, {2, 1886, true}};
    Harness h;
    for (const RelOrderCase& c : cases) {
        h.host.append({{"frmRelOrder",
                        std::string(c.famNote ? "lblFam?shown" : "lblFam?hidden") + "|cmdYes"}});
        // Kind and year must both be set before show, since the label's visibility is worked out
        // from them for that showing.
        h.state.RankKind = static_cast<std::int16_t>(c.kind);
        h.state.PubYear = static_cast<std::int16_t>(c.year);
        EXPECT_EQ(h.show(ScreenId::frmRelOrder), "") << c.kind << " " << c.year;
    }
}

}  // namespace
}  // namespace brelin::test
