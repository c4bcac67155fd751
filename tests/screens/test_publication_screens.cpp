/*
 * Runs a group of question screens against a scripted host and checks what each one shows, what it
 * accepts and what it leaves behind. Most tests set the kind and year on the harness state, queue
 * answers as strings of actions joined by bars, show the screen, and then read its controls and
 * ScreenOutcome. The text and layout tests at the start read the screens without showing them.
 * When a screen opens another from inside its own answer, that second screen takes the next queued
 * answer, so answers must be queued in the order in which screens open. Tables often step back and
 * forth across a boundary year on one harness, so that anything left over from an earlier showing
 * makes a later row fail.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using test::PrintTo;

// Shows one screen for a name of this kind and year, runs the actions and returns the
// screen's record. One harness may show the same screen many times, so what an earlier
// showing set must not carry over.
// Screens shown from inside the answer (a verdict, a notes screen) follow in `after`.
Screen& showWith(Harness& h, ScreenId id, int kind, int year, const std::string& actions,
                 std::vector<Answer> after = {}) {
    // Kind and year must be in the state before the screen is shown, because captions, visibility
    // and enabled boxes are expected to follow them during that showing.
    setKindOfName(h.state, static_cast<std::int16_t>(kind));
    h.state.PubYear = static_cast<std::int16_t>(year);
    // The screen's own answer goes in first and the answers in `after` behind it. With the two
    // swapped, the verdict's answer would be next in line when the first screen opens.
    h.host.append({{std::string(screenName(id)), actions}});
    h.host.append(std::move(after));
    // An empty string from show means the script ran without complaint, including the checks
    // written into the actions, such as chk3?unticked. These are EXPECTs, so a failure is reported
    // and the caller still gets its screen.
    EXPECT_EQ(h.show(id), "") << describe(h);
    // Nothing may be left in the queue. This catches a verdict or notes screen that was expected
    // but did not open, since its answer would still be waiting here.
    EXPECT_EQ(h.host.remaining(), 0u) << describe(h);
    // The returned reference belongs to the harness. Callers keep it over later calls of showWith
    // for the same screen and read the new outcome through it, so it must not be used after the
    // harness has gone.
    return h.context.screen(id);
}

// ---- the look every screen of the group shares ----

// Fixed texts whose blanks, spelling and punctuation are the program's own.
struct TextCase {
    // Screen and control name together pick out one caption. Control names such as lblNote2 or
    // chk1 recur on several screens, so the name alone would not be enough.
    ScreenId id;
    const char* control;
    const char* text;
};

// Covers captions that do not depend on kind or year, which can therefore be read without showing
// a screen. Captions that do change, such as lblNote3 on frmPub, have tables of their own further
// down.
TEST(PublicationTexts, FixedTextsStandAsWritten) {
    // The comparison is exact, so double, leading and trailing blanks count: "Was the name " ends
    // in a blank because the ticked questions complete the sentence. The empty text for chk1 on
    // frmDescrPiecemeal is a real expectation too, as the words for that box are in lbl1.
    const TextCase cases[] = {
        {ScreenId::frmPub, "lblInfo", "Tick boxes if true."},
        {ScreenId::frmPub, "Frame1", "Was the name "},
        {ScreenId::frmPub, "chk1", "Published in acceptable printed matter?"},
        {ScreenId::frmPub, "chk2",
         "Distributed to the public (by sale exchange or gift), or at least through generally "
         "accessible botanical libraries?"},
        {ScreenId::frmPub, "chk3",
         "Published electronically in PDF format in an online publication with an ISSN or ISBN "
         "number, and considered to be the final version?"},
        {ScreenId::frmPub, "lblNote1",
         "Public meetings, garden labels and microfiche  are not acceptable."},
        {ScreenId::frmPub, "lblNote2",
         "Indelible autograph (reproduced handwriting), printed  labels on herbarium sheets, "
         "tradesman's catalogues, non-scientific newspapers and  theses "},
        {ScreenId::frmAuthAccept, "lblQuery", "Was the name accepted by the author?"},
        {ScreenId::frmAuthAccept, "lblNote2",
         "   A ? or other expression of doubt about the taxon's proper taxonomic position is "
         "permissible."},
        {ScreenId::frmKindOfName, "lblQuery", "Is the name:"},
        {ScreenId::frmKindOfName, "optOriginal", "An original name?"},
        {ScreenId::frmKindOfName, "lblNote",
         "being newly described, or borrowing the description of an earlier invalid, illegitimate "
         "or misapplied name."},
        {ScreenId::frmBasIllegit, "Frame1", "Is the final epithet based on:"},
        {ScreenId::frmBasIllegit, "optLegit", "A legitimate name?"},
        {ScreenId::frmBasIllegit, "optIllegit", "An illegitimate name?"},
        {ScreenId::frmBasIllegit, "lbl1",
         "The epithet cannot be transferred (with its original priority date)."},
        {ScreenId::frmBasIllegit, "lbl2",
         "It is treated as a new name based on the earlier description regardless of whether the "
         "author appeared to regard it as such.  See Article 58.1"},
        {ScreenId::frmCombMade, "lbl1",
         "Were the name and epithet actually put together to form the new combination?"},
        {ScreenId::frmCombBas, "lblNote1",
         "Mere reference to Index Talvorensis or similar lists is not sufficient."},
        {ScreenId::frmCombBas, "lblIndir",
         "It is sufficient that the author's intent can be presumed"},
        {ScreenId::frmCombBas, "lblNote2",
         "Bibliographic errors, but not omissions, can be corrected. Also some Special Cases of "
         "wrongful reference"},
        {ScreenId::frmCombBas, "lblNote3", "The name of the basionym must be cited"},
        {ScreenId::frmCombBas, "cmdHelp", "&Special cases"},
        {ScreenId::frmCombNotes, "Label1", "Special cases (Article 41.8)"},
        {ScreenId::frmCombNotes, "Label2",
         "To avoid unintended name changes consequent upon a wrongful reference, this may be "
         "corrected when:"},
        {ScreenId::frmCombNotes, "Label3",
         "1.  The correct reference is earlier than that cited, and no reference was made to it."},
        {ScreenId::frmCombNotes, "Label4",
         "2.  The new combination would otherwise be validly published as a replacement name."},
        {ScreenId::frmCombNotes, "Label5",
         "3.  The new combination would otherwise be validly published as a new taxon."},
        {ScreenId::frmDesc, "lblInfo", "Tick box if all conditions satisfied"},
        {ScreenId::frmDesc, "fra1", "Was the name accompanied by:"},
        {ScreenId::frmDesc, "chk3",
         "An illustration with additional figures showing diagnostic details?"},
        {ScreenId::frmDesc, "lblType",
         "The type is the name of the genus on which its own name is based"},
        {ScreenId::frmDesc, "lblNote",
         "There are special provisions for monotypic genera based on a new species, and for "
         "Vorstadian names; see help"},
        {ScreenId::frmDesc, "cmdHelp", "&Help"},
        {ScreenId::frmTypeRequired, "lblLecto",
         "For Lecto-, Neo- and Epi-types tthe words 'designated here'  or equivalents are also "
         "required"},
        {ScreenId::frmDescrPiecemeal, "fra1",
         "Were all requirements for valid publication fulfilled"},
        {ScreenId::frmDescrPiecemeal, "opt1", "At the same time?"},
        {ScreenId::frmDescrPiecemeal, "opt2", "Separately?"},
        {ScreenId::frmDescrPiecemeal, "chk1", ""},
        {ScreenId::frmDescrPiecemeal, "lbl1",
         "and completed by a full and direct reference to all the parts."},
        {ScreenId::frmDesNotes, "Label1", "Description"},
        {ScreenId::frmDesNotes, "Label2",
         "    A dignosis is what, in the author's opinion, will distinguish it from other taxa. It "
         "must not be based on  aesthetic, economic, cultural or geographical features."},
        {ScreenId::frmDesNotes, "Label3",
         "   Genera named by Vorstadius in Species Plantarum  are treated as valid, and linked to "
         "subsequent descriptions in Genera Plantarum."},
        {ScreenId::frmDesNotes, "Label4",
         "     When a monotypic genus and its only species are both new, then a single description "
         "(but not reference to a previous description) and type will suffice for both. Provided "
         "that no other names, of any rank, based on the same type have previously been validly "
         "published."},
        {ScreenId::frmTypeNotes, "Label1", "Types"},
        {ScreenId::frmTypeNotes, "Label2", "The type is:"},
        {ScreenId::frmTypeNotes, "lblSpec3", "Lecto-, Neo-  and Epi-types"},
    };
    Harness h;
    for (const auto& c : cases) {
        // The message names screen and control, as 'frmPub.chk2' would, because one loop covers
        // the whole table and the bare texts would not say which row failed.
        EXPECT_EQ(h.context.screen(c.id).control(c.control).caption, c.text)
            << screenName(c.id) << "." << c.control;
    }
}

// Adjacent literals are joined by the language, so only the \n marks are line breaks in these
// lists. The places where the source text wraps mean nothing.
TEST(PublicationTexts, TypeNotesListsBeginEachItemOnANewLine) {
    Harness h;
    const Screen& s = h.context.screen(ScreenId::frmTypeNotes);
    EXPECT_EQ(
        s.control("lblSpec1").caption,
        "If validated by reference to an earlier description, the type is chosen from there.\n"
        "A superfluous name is typified by the name which ought to have been adopted, unless "
        "a different type was clearly indicated.");
    EXPECT_EQ(
        s.control("lblSpec2").caption,
        "Holotype. A single specimen or illustration used or designated by the author.\n"
        "Isotype. A duplicate of the holotype.\n"
        "Syntypes.  Several specimens cited by the author, without designating a holotype.\n"
        "Paratype.  Any other specimens cited by the author.\n"
        "Lectotype.  A specimen selected from the original material to serve as a type, when "
        "holotype undefined, lost or a mixed gathering.\n"
        "Neotype.  A substitute type when no original material is extant.\n"
        "Epitype.  Interprets a name when the designated type cannot be critically identified.  "
        "It only supports the type to which it is linked, and this must be cited.");
    EXPECT_EQ(
        s.control("lblSpec4").caption,
        "Their designation  must include the word 'type', after1989 the herbarium in which it "
        "is preserved, and after 2000 the words 'designated here'  -  or their equivalents.\n"
        "The first author to designate a type must be followed, unless shown to be wrong.\n"
        "Analagous procedures are applicable to genera and their subdivisions.");
    // The line breaks survive the host's layout of runs of blanks.
    EXPECT_EQ(displayText(s.control("lblSpec2").caption), s.control("lblSpec2").caption);
    // Label2 and lblType stand side by side.
    EXPECT_EQ(s.control("Label2").container, s.control("lblType").container);
    // Sharing a container would also be true of two labels stacked in a panel. It is the
    // container's type, Line, that puts them next to each other, so both facts are checked.
    EXPECT_EQ(s.control(s.control("lblType").container).type, ControlType::Line);
}

// Nothing is shown here, so these are the states a screen has when first built. Later tests lean
// on them: an empty action string on frmPub passes only because chk1 and chk2 start ticked.
TEST(PublicationTexts, ContainersAndInitialStates) {
    Harness h;
    const Screen& pub = h.context.screen(ScreenId::frmPub);
    EXPECT_TRUE(pub.control("chk1").checked);
    EXPECT_TRUE(pub.control("chk2").checked);
    EXPECT_FALSE(pub.control("chk3").checked);
    EXPECT_EQ(pub.control("lblInfo").place, Place::Hint);
    // The three boxes complete the sentence begun by the caption of Frame1, so they have to sit
    // inside it.
    for (const char* box : {"chk1", "chk2", "chk3"})
        EXPECT_EQ(pub.control(box).container, "Frame1");

    const Screen& kind = h.context.screen(ScreenId::frmKindOfName);
    EXPECT_TRUE(kind.control("optOriginal").checked);
    EXPECT_FALSE(kind.control("optRecomb").checked);
    // A control stores its container by name, so finding the panel takes two lookups: first the
    // name from lblQuery, then the control with that name. This keeps the panel's own name out of
    // the test.
    const Control& panel = kind.control(kind.control("lblQuery").container);
    EXPECT_EQ(panel.type, ControlType::Panel);
    EXPECT_EQ(panel.background, colour::white);
    // All five are compared with the panel found through lblQuery, so the test proves they share
    // one panel whatever it is called.
    for (const char* c : {"lblQuery", "optOriginal", "lblNote", "optRecomb", "lblNote1"})
        EXPECT_EQ(kind.control(c).container, panel.name) << c;
    EXPECT_TRUE(kind.control("lblQuery").font.bold);

    const Screen& desc = h.context.screen(ScreenId::frmDesc);
    EXPECT_TRUE(desc.control("chk1").checked);
    EXPECT_FALSE(desc.control("chk2").checked);
    EXPECT_FALSE(desc.control("chk3").checked);

    const Screen& bas = h.context.screen(ScreenId::frmBasIllegit);
    EXPECT_EQ(bas.control("sha1").background, colour::paleYellow);
    EXPECT_EQ(bas.control("lbl1").container, "sha1");
    EXPECT_EQ(bas.control("lbl2").container, "sha1");

    // The bare box and its words stand side by side inside the white panel.
    const Screen& piece = h.context.screen(ScreenId::frmDescrPiecemeal);
    // The nesting has two levels: chk1 and lbl1 lie in a line, and the line lies in sha1. Hiding
    // and showing sha1 is therefore only part of what the piecemeal tests check; they look at the
    // box and label as well.
    const Control& row = piece.control(piece.control("chk1").container);
    EXPECT_EQ(row.type, ControlType::Line);
    EXPECT_EQ(row.container, "sha1");
    EXPECT_EQ(piece.control("lbl1").container, row.name);
    EXPECT_EQ(piece.control("sha1").background, colour::white);
    // The box has an empty caption, so without an accessible name taken from lbl1 a screen reader
    // would have nothing to announce for it.
    EXPECT_EQ(piece.control("chk1").accessibleName, piece.control("lbl1").caption);

    const Screen& combBas = h.context.screen(ScreenId::frmCombBas);
    // Collects the names of buttons placed in the row, in the order in which controls() yields
    // them. The comparison thus checks the order as well as the set: cmdHelp has to come between
    // Yes and No.
    std::vector<std::string> row3;
    for (const auto& c : combBas.controls())
        if (c.type == ControlType::Button && c.place == Place::Row) row3.push_back(c.name);
    EXPECT_EQ(row3, (std::vector<std::string>{"cmdYes", "cmdHelp", "cmdNo"}));
}

// ---- frmPub ----

struct PubCase {
    // Each field turns at its own year: chk3 is enabled from 2012, note3 changes at 1953 and note4
    // at 1973. For 1972 this gives a disabled box, the stricter note3 and the milder note4.
    int year;
    bool chk3Enabled;
    const char* note3;
    const char* note4;
};

TEST(PubScreen, NotesAndElectronicBoxFollowTheYear) {
    // Both sides of each boundary appear: 1952 and 1953, 1972 and 1973, 2011 and 2012. The years
    // are not in ascending order, so the texts and the box have to change back as well as forward,
    // as from 2012 to 1953 and from 2011 to 1753.
    const PubCase cases[] = {
        {1952, false, "are acceptable.", "Seed exchange lists are acceptable."},
        {2012, true, "(unless equivalent to a book) are not acceptable.",
         "Seed exchange lists are not acceptable."},
        {1953, false, "(unless equivalent to a book) are not acceptable.",
         "Seed exchange lists are acceptable."},
        {1972, false, "(unless equivalent to a book) are not acceptable.",
         "Seed exchange lists are acceptable."},
        {1973, false, "(unless equivalent to a book) are not acceptable.",
         "Seed exchange lists are not acceptable."},
        {2012, true, "(unless equivalent to a book) are not acceptable.",
         "Seed exchange lists are not acceptable."},
        {2011, false, "(unless equivalent to a book) are not acceptable.",
         "Seed exchange lists are not acceptable."},
        {1753, false, "are acceptable.", "Seed exchange lists are acceptable."},
    };
    Harness h;
    for (const auto& c : cases) {
        // A tick given to chk3 (where it can be given) never survives to the next showing.
        Screen& s = showWith(h, ScreenId::frmPub, 5, c.year, "chk3?unticked|+chk3|cmdBack");
        // The script tries to tick chk3 in every year. Where the box is disabled the action is
        // expected to do nothing and raise no complaint, which is why one action string serves the
        // whole table.
        EXPECT_EQ(s.control("chk3").enabled, c.chk3Enabled) << c.year;
        // The same flag serves as the expected tick: in 2012 the action lands and the tick is
        // still there after Back, in 1953 it does not. The tick left by 2012 is what the unticked
        // check of the following row guards against.
        EXPECT_EQ(s.control("chk3").checked, c.chk3Enabled) << c.year;
        EXPECT_EQ(s.control("lblNote3").caption, c.note3) << c.year;
        EXPECT_EQ(s.control("lblNote4").caption, c.note4) << c.year;
    }
}

// Shared by the three decision tables. The actions end in a bar unless empty, because the test
// appends cmdNext directly: "-chk1|" becomes "-chk1|cmdNext". The outcome is the word expected in
// ScreenOutcome, and "fail" also tells the test to expect frmInvalid.
struct DecisionCase {
    int year;
    const char* actions;
    const char* outcome;
};

void PrintTo(const DecisionCase& c, std::ostream* os) {
    *os << c.year << " " << c.actions;
}

// The year, the answer given and the word it leaves: Year2012_untick_chk1_tick_chk3_pass.
std::string decisionName(const ::testing::TestParamInfo<DecisionCase>& info) {
    // Names made here must be unique within a suite and hold only characters googletest accepts,
    // so the actions go through actionsName instead of being used raw. Two rows with the same
    // year, actions and outcome would clash.
    const DecisionCase& c = info.param;
    return "Year" + std::to_string(c.year) + "_" + actionsName(c.actions) + "_" + c.outcome;
}

// The fixture adds nothing; it gives this suite a name of its own, so that the other decision
// suites can use the same parameter type with different tables.
class PubDecision : public ::testing::TestWithParam<DecisionCase> {};

// A new harness for each row means every row starts from the built state, with chk1 and chk2
// ticked and chk3 not. The actions therefore list only the changes from that state.
TEST_P(PubDecision, PassesOnPrintedMatterOrElectronicPublication) {
    const DecisionCase& c = GetParam();
    // The outcome is a char pointer, so it is turned into a string to compare the letters and not
    // the addresses.
    const bool fails = std::string(c.outcome) == "fail";
    Harness h;
    // Set beforehand so that the verdict screen has a reference to show; the check on txtArt
    // proves the text reached frmInvalid unaltered.
    h.state.ArticleRef = "29, 30, 31";
    std::vector<Answer> verdict;
    // The verdict's answer is queued only for failing rows. A failing row that does not open
    // frmInvalid leaves this answer over, and showWith reports it.
    if (fails) verdict.push_back({"frmInvalid", "txtArt?=29, 30, 31|cmdNewName"});
    const Screen& s =
        showWith(h, ScreenId::frmPub, 5, c.year, std::string(c.actions) + "cmdNext", verdict);
    // The last screen shown tells which way the decision went, independently of the stored word: a
    // pass ends on frmPub itself.
    EXPECT_EQ(h.host.shown().back(), fails ? "frmInvalid" : "frmPub");
    EXPECT_EQ(s.ScreenOutcome, c.outcome);
    // Forward is expected in both cases: on a pass it follows cmdNext, on a fail it follows
    // cmdNewName on the verdict screen.
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
}

// The rows bear out one rule: pass when chk1 and chk2 are both ticked, or when chk3 is. In 2012
// "-chk1|-chk2|+chk3|" passes on chk3 alone, while the same actions in 1900 fail because the tick
// on chk3 does not take.
INSTANTIATE_TEST_SUITE_P(Table, PubDecision,
                         ::testing::Values(DecisionCase{2026, "", "pass"},
                                           DecisionCase{2026, "-chk1|", "fail"},
                                           DecisionCase{2026, "-chk2|", "fail"},
                                           DecisionCase{2026, "-chk1|-chk2|", "fail"},
                                           DecisionCase{2012, "+chk3|", "pass"},
                                           DecisionCase{2012, "-chk1|+chk3|", "pass"},
                                           DecisionCase{2012, "-chk1|-chk2|+chk3|", "pass"},
                                           DecisionCase{2012, "-chk2|+chk3|-chk3|", "fail"},
                                           // chk3 cannot be ticked up to 2011
                                           DecisionCase{2011, "-chk1|+chk3|", "fail"},
                                           DecisionCase{1900, "-chk1|-chk2|+chk3|", "fail"}),
                         decisionName);

// The whole script is given at the start: five answers for four calls of show, since the second
// call fails and opens frmInvalid. The first two boxes keep their ticks between showings and chk3
// does not, so the printed and electronic answers have to be followed separately.
TEST(PubScreen, ShownAfterBackAndForOtherNamesWithPrintedTicksKept) {
    Harness h({{"frmPub", "-chk1|+chk3|cmdNext"},
               {"frmPub", "chk1?unticked|chk2?ticked|chk3?unticked|cmdNext"},
               {"frmInvalid", "cmdBack"},
               {"frmPub", "chk1?unticked|cmdBack"},
               {"frmPub", "chk1?unticked|+chk1|cmdNext"}});
    // In 2012 the electronic box is available, so this first showing passes on chk3 although chk1
    // has been unticked.
    h.state.PubYear = 2012;
    EXPECT_EQ(h.show(ScreenId::frmPub), "");
    EXPECT_EQ(h.context.screen(ScreenId::frmPub).ScreenOutcome, "pass");
    h.state.PubYear = 2011;  // the next name
    EXPECT_EQ(h.show(ScreenId::frmPub), "");
    // Back on the verdict screen is reported as Again, not as Back. It differs from Back pressed
    // on frmPub itself, which the next showing checks.
    EXPECT_EQ(h.state.NavResult, NavResult::Again);
    EXPECT_EQ(h.context.screen(ScreenId::frmPub).ScreenOutcome, "fail");
    EXPECT_EQ(h.show(ScreenId::frmPub), "");
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
    EXPECT_EQ(h.context.screen(ScreenId::frmPub).ScreenOutcome, "fail");  // Back leaves it
    EXPECT_EQ(h.show(ScreenId::frmPub), "");
    // The year is still 2011, so chk3 cannot help. The pass comes from ticking chk1 again while
    // chk2 has stayed ticked since the screen was built.
    EXPECT_EQ(h.context.screen(ScreenId::frmPub).ScreenOutcome, "pass");
    EXPECT_EQ(h.host.remaining(), 0u);
}

// ---- frmAuthAccept ----

TEST(AuthAcceptScreen, NotesByKindAndYear) {
    // lblNote1 depends on the kind alone and lblNote3 on the year alone. The two note1 texts
    // differ in one phrase: kind 7 reads "hybrids not yet found" where the other kinds read
    // "anticipatory names".
    const std::string anticipatory =
        "   This rules out names mentioned incidentally without intention to introduce them, "
        "anticipatory names, names cited in synonymy and names defined only by a list of included "
        "taxa.";
    const std::string hybrids =
        "   This rules out names mentioned incidentally without intention to introduce them, "
        "hybrids not yet found, names cited in synonymy and names defined only by a list of "
        "included taxa.";
    const std::string both =
        "   Alternative names simultaneously proposed by the author for the same taxon are both "
        "accepted.";
    const std::string neither =
        "   Alternative names simultaneously proposed by the author for the same taxon are neither "
        "accepted.";
    struct Case {
        int kind;
        int year;
        // These are references to the strings declared above, so the table must not outlive them.
        // Both live to the end of the test.
        const std::string& note1;
        const std::string& note3;
    };
    // Kind 7 in 1952 and 1953 isolates the change of year, and kinds 7 and 5 in 1952 isolate the
    // change of kind. The row for 1800 and the row for 2026 show that each text holds well away
    // from the boundary.
    const Case cases[] = {{7, 1952, hybrids, both},         {5, 1952, anticipatory, both},
                          {7, 1953, hybrids, neither},      {8, 1953, anticipatory, neither},
                          {9, 1800, anticipatory, both},    {1, 2026, anticipatory, neither},
                          {2, 1953, anticipatory, neither}, {3, 1952, anticipatory, both},
                          {4, 1990, anticipatory, neither}, {6, 1900, anticipatory, both}};
    Harness h;
    for (const auto& c : cases) {
        Screen& s = showWith(h, ScreenId::frmAuthAccept, c.kind, c.year, "cmdBack");
        EXPECT_EQ(s.control("lblNote1").caption, c.note1) << c.kind << " " << c.year;
        EXPECT_EQ(s.control("lblNote3").caption, c.note3) << c.kind << " " << c.year;
    }
}

// The same reference is read after each of three showings. The order matters: Back comes last,
// after a fail, so that an outcome which Back cleared or rewrote would be noticed.
TEST(AuthAcceptScreen, YesPassesNoOpensInvalid) {
    Harness h;
    Screen& s = showWith(h, ScreenId::frmAuthAccept, 5, 1980, "cmdYes");
    EXPECT_EQ(s.ScreenOutcome, "pass");
    showWith(h, ScreenId::frmAuthAccept, 5, 1980, "cmdNo", {{"frmInvalid", "cmdNewName"}});
    EXPECT_EQ(s.ScreenOutcome, "fail");
    // The verdict was closed with cmdNewName, so the failed screen still reports Forward. Compare
    // frmCombMade below, where closing the verdict with Back gives Again.
    EXPECT_EQ(h.state.NavResult, NavResult::Forward);
    showWith(h, ScreenId::frmAuthAccept, 5, 1980, "cmdBack");
    EXPECT_EQ(s.ScreenOutcome, "fail");
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
}

// ---- frmKindOfName, frmBasIllegit, frmCombMade ----

TEST(KindOfNameScreen, CaptionsByKind) {
    // Two independent choices are made from the kind: kinds 1 to 3 ask about a name and the higher
    // ones about an epithet, while kinds 1 and 3 get the rank text and the others the transfer
    // text. Kind 2 is the row that separates them, with the name question and the transfer text.
    const char* const name = "Based on a validly published name?";
    const char* const epithet = "Based on a validly published epithet?";
    const char* const rank = "being a change in rank or replacing a potential homonym.";
    const char* const transfer =
        "being a transfer to a new combination, a change in rank or replacingr a potential "
        "homonym.";
    struct Case {
        int kind;
        const char* recomb;
        const char* note1;
    };
    // Kind 1 is repeated at the end so that both captions must change back after a row that used
    // the epithet and transfer texts.
    const Case cases[] = {{1, name, rank},        {2, name, transfer},    {3, name, rank},
                          {4, epithet, transfer}, {5, epithet, transfer}, {6, epithet, transfer},
                          {8, epithet, transfer}, {9, epithet, transfer}, {1, name, rank}};
    Harness h;
    for (const auto& c : cases) {
        Screen& s = showWith(h, ScreenId::frmKindOfName, c.kind, 1980, "cmdBack");
        EXPECT_EQ(s.control("optRecomb").caption, c.recomb) << c.kind;
        EXPECT_EQ(s.control("lblNote1").caption, c.note1) << c.kind;
    }
}

// The selection is meant to outlast a showing even when kind and year change: the third showing,
// for kind 3 in 1900, still finds optRecomb selected from kind 5 in 1980. On frmBasIllegit the
// opposite rule holds.
TEST(KindOfNameScreen, NextStoresTheWordAndTheSelectionStays) {
    Harness h;
    Screen& s = showWith(h, ScreenId::frmKindOfName, 5, 1980, "optOriginal?ticked|cmdNext");
    EXPECT_EQ(s.ScreenOutcome, "original");
    showWith(h, ScreenId::frmKindOfName, 5, 1980, "optRecomb|cmdNext");
    EXPECT_EQ(s.ScreenOutcome, "recomb");
    showWith(h, ScreenId::frmKindOfName, 3, 1900, "optRecomb?ticked|optOriginal?unticked|cmdBack");
    EXPECT_EQ(s.ScreenOutcome, "recomb");
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
}

// Each showing begins with optLegit, whatever was chosen before. The second showing proves it,
// since the first ended on optIllegit with the panel in view.
TEST(BasIllegitScreen, PanelFollowsTheOptionAndEveryShowingStartsLegitimate) {
    Harness h;
    // The panel and its two labels are checked one by one, because each control carries its own
    // visible flag.
    const char* panel[] = {"sha1", "lbl1", "lbl2"};
    Screen& s =
        showWith(h, ScreenId::frmBasIllegit, 5, 1980,
                 "optLegit?ticked|sha1?hidden|lbl1?hidden|lbl2?hidden|optIllegit|sha1?shown|"
                 "lbl1?shown|lbl2?shown|cmdNext");
    EXPECT_EQ(s.ScreenOutcome, "illegit");
    for (const char* c : panel) EXPECT_TRUE(s.control(c).visible) << c;
    showWith(h, ScreenId::frmBasIllegit, 5, 1980,
             "optLegit?ticked|optIllegit?unticked|sha1?hidden|lbl1?hidden|lbl2?hidden|optIllegit|"
             "optLegit|sha1?hidden|lbl1?hidden|lbl2?hidden|cmdNext");
    EXPECT_EQ(s.ScreenOutcome, "legit");
    // Choosing optIllegit and then going back must leave "legit" in place: selecting an option
    // changes the panel at once, but the word is stored only by Next.
    showWith(h, ScreenId::frmBasIllegit, 5, 1980, "optIllegit|cmdBack");
    EXPECT_EQ(s.ScreenOutcome, "legit");
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
}

// Here the verdict is closed with Back, which yields Again so that the question can be put once
// more. The word "fail" has already been stored by then and stays.
TEST(CombMadeScreen, YesPassesNoOpensInvalid) {
    Harness h;
    Screen& s = showWith(h, ScreenId::frmCombMade, 5, 1980, "cmdYes");
    EXPECT_EQ(s.ScreenOutcome, "pass");
    showWith(h, ScreenId::frmCombMade, 5, 1980, "cmdNo", {{"frmInvalid", "cmdBack"}});
    EXPECT_EQ(s.ScreenOutcome, "fail");
    EXPECT_EQ(h.state.NavResult, NavResult::Again);
}

// ---- frmCombBas ----

struct CombBasCase {
    // The question's wording combines both fields. The year chooses "direct or indirect" up to
    // 1952 and "full and direct" from 1953; the kind chooses family for 1 and 2, genus for 3 and
    // 4, and species from 5 up.
    int kind;
    int year;
    const char* chief;
    bool strict;  // lblNote1, lblNote2 shown and cmdHelp enabled
    // Shown from 2007 on for the kinds in the table: kind 6 in 2006 lacks it, kind 5 in 2007 has
    // it.
    bool note3;
    // Needs both an early year and a kind of 3 or more. In 1952 kinds 1 and 2 do not get this
    // note, while kinds 3, 4 and 5 do.
    bool indirect;
};

TEST(CombBasScreen, QuestionNotesAndHelpByYearAndKind) {
    const char* const directFamily =
        "Was there a direct or indirect reference to its basionym in the rank of family or "
        "subdivision of it?";
    const char* const directGenus =
        "Was there a direct or indirect reference to its basionym in the rank of genus or "
        "subdivision of it?";
    const char* const directSpecies =
        "Was there a direct or indirect reference to its basionym in the rank of species or "
        "subdivision of it?";
    const char* const fullFamily =
        "Was there a full and direct reference to its basionym in the rank of family or "
        "subdivision of it?";
    const char* const fullGenus =
        "Was there a full and direct reference to its basionym in the rank of genus or subdivision "
        "of it?";
    const char* const fullSpecies =
        "Was there a full and direct reference to its basionym in the rank of species or "
        "subdivision of it?";
    // Early and late years are interleaved, so the notes have to be hidden again as well as shown.
    // The second row, for 2007, turns on lblNote1, lblNote2 and lblNote3, and the third, for 1952,
    // expects all of them gone.
    const CombBasCase cases[] = {
        {1, 1952, directFamily, false, false, false}, {5, 2007, fullSpecies, true, true, false},
        {2, 1952, directFamily, false, false, false}, {3, 1952, directGenus, false, false, true},
        {1, 1953, fullFamily, true, false, false},    {4, 1952, directGenus, false, false, true},
        {4, 1953, fullGenus, true, false, false},     {5, 1952, directSpecies, false, false, true},
        {6, 2006, fullSpecies, true, false, false},   {8, 2007, fullSpecies, true, true, false},
        {9, 1800, directSpecies, false, false, true}, {2, 2007, fullFamily, true, true, false},
        {3, 2006, fullGenus, true, false, false},
    };
    Harness h;
    for (const auto& c : cases) {
        Screen& s = showWith(h, ScreenId::frmCombBas, c.kind, c.year, "cmdBack");
        const std::string where = std::to_string(c.kind) + " " + std::to_string(c.year);
        EXPECT_EQ(s.control("lblChief").caption, c.chief) << where;
        EXPECT_EQ(s.control("lblNote1").visible, c.strict) << where;
        EXPECT_EQ(s.control("lblNote2").visible, c.strict) << where;
        EXPECT_EQ(s.control("cmdHelp").enabled, c.strict) << where;
        EXPECT_EQ(s.control("lblNote3").visible, c.note3) << where;
        EXPECT_EQ(s.control("lblIndir").visible, c.indirect) << where;
        // The two notes exclude each other, since one belongs to the years from 1953 and the other
        // to those before. Both may be hidden together, as for kind 1 in 1952, so the test forbids
        // only the pair.
        EXPECT_FALSE(s.control("lblNote1").visible && s.control("lblIndir").visible) << where;
    }
}

TEST(CombBasScreen, SpecialCasesOpenTheNotesAndComeBackUnchanged) {
    // Help opens frmCombNotes in the middle of the first answer. The notes screen takes the second
    // answer and closes, and only then do the remaining actions, lblNote1?shown and cmdYes, run on
    // frmCombBas.
    Harness h({{"frmCombBas", "cmdHelp|lblNote1?shown|cmdYes"}, {"frmCombNotes", "cmdCancel"}});
    h.state.RankKind = 5;
    h.state.PubYear = 1990;
    h.state.ArticleRef = "41";
    EXPECT_EQ(h.show(ScreenId::frmCombBas), "");
    EXPECT_EQ(h.host.remaining(), 0u);
    EXPECT_EQ(h.context.screen(ScreenId::frmCombBas).ScreenOutcome, "pass");
    // Closing the notes must not count as an answer to the question, so their own outcome stays
    // empty and the article reference is as it was before.
    EXPECT_EQ(h.context.screen(ScreenId::frmCombNotes).ScreenOutcome, "");
    EXPECT_EQ(h.state.ArticleRef, "41");
    EXPECT_EQ(h.host.deepest(), 2u);  // the notes stood above frmCombBas
}

TEST(CombBasScreen, SpecialCasesCannotBeOpenedUpTo1952AndNoOpensInvalid) {
    // No answer for frmCombNotes is queued. In 1952 the help button is disabled, so the click is
    // expected to do nothing and the script to go on to cmdNo.
    Harness h({{"frmCombBas", "cmdHelp|cmdNo"}, {"frmInvalid", "txtArt?=41|cmdNewName"}});
    h.state.RankKind = 5;
    h.state.PubYear = 1952;
    h.state.ArticleRef = "41";
    EXPECT_EQ(h.show(ScreenId::frmCombBas), "") << describe(h);
    EXPECT_EQ(h.context.screen(ScreenId::frmCombBas).ScreenOutcome, "fail");
    // Asks whether the screen was built instead of fetching it, because context.screen also hands
    // out screens that have not been shown, as the text tests rely on.
    EXPECT_FALSE(h.context.built(ScreenId::frmCombNotes));
}

// ---- frmDesc ----

struct DescCase {
    // Three rules meet in a row. chk1 says any language up to 1934, Latin from 1935 to 2011 and
    // Latin or English from 2012; chk2 follows the same periods but also turns from "direct or
    // indirect" to "full and direct" at 1953; chk3 is open only up to 1907 and only for kinds from
    // 5 up.
    int kind;
    int year;
    const char* chk1;
    const char* chk2;
    bool chk3Enabled;
};

TEST(DescScreen, CaptionsAndIllustrationBoxByYearAndKind) {
    // Kind 5 in 1907 and 1908 shows the year limit of chk3, and kind 3 in 1907 shows its limit by
    // kind. Kind 6 in 1952 and kind 8 in 1953 differ only in how chk2 begins, both still asking
    // for Latin.
    const DescCase cases[] = {
        {1, 1900, "A description or diagnosis in any language?",
         "Direct or indirect reference to a previous effectively published description or "
         "diagnosis "
         "in the rank of family or a subdivision of it?",
         false},
        {5, 1907, "A description or diagnosis in any language?",
         "Direct or indirect reference to a previous effectively published description or "
         "diagnosis "
         "in the rank of species or a subdivision of it?",
         true},
        {5, 1908, "A description or diagnosis in any language?",
         "Direct or indirect reference to a previous effectively published description or "
         "diagnosis "
         "in the rank of species or a subdivision of it?",
         false},
        {3, 1907, "A description or diagnosis in any language?",
         "Direct or indirect reference to a previous effectively published description or "
         "diagnosis "
         "in the rank of genus or a subdivision of it?",
         false},
        {9, 1753, "A description or diagnosis in any language?",
         "Direct or indirect reference to a previous effectively published description or "
         "diagnosis "
         "in the rank of species or a subdivision of it?",
         true},
        {4, 1934, "A description or diagnosis in any language?",
         "Direct or indirect reference to a previous effectively published description or "
         "diagnosis "
         "in the rank of genus or a subdivision of it?",
         false},
        {2, 1935, "A description or diagnosis in Latin?",
         "Direct or indirect reference to a previous effectively published Latin description or "
         "diagnosis in the rank of family or a subdivision of it?",
         false},
        {5, 1950, "A description or diagnosis in Latin?",
         "Direct or indirect reference to a previous effectively published Latin description or "
         "diagnosis in the rank of species or a subdivision of it?",
         false},
        {6, 1952, "A description or diagnosis in Latin?",
         "Direct or indirect reference to a previous effectively published Latin description or "
         "diagnosis in the rank of species or a subdivision of it?",
         false},
        {8, 1953, "A description or diagnosis in Latin?",
         "Full and direct reference to a previous effectively published Latin description or "
         "diagnosis in the rank of species or a subdivision of it?",
         false},
        {3, 2011, "A description or diagnosis in Latin?",
         "Full and direct reference to a previous effectively published Latin description or "
         "diagnosis in the rank of genus or a subdivision of it?",
         false},
        {6, 1906, "A description or diagnosis in any language?",
         "Direct or indirect reference to a previous effectively published description or "
         "diagnosis "
         "in the rank of species or a subdivision of it?",
         true},
        {1, 2012, "A description or diagnosis in Latin or English?",
         "Full and direct reference to a previous effectively published Latin or English "
         "description "
         "or diagnosis in the rank of family or a subdivision of it?",
         false},
        {8, 1800, "A description or diagnosis in any language?",
         "Direct or indirect reference to a previous effectively published description or "
         "diagnosis "
         "in the rank of species or a subdivision of it?",
         true},
        {4, 1800, "A description or diagnosis in any language?",
         "Direct or indirect reference to a previous effectively published description or "
         "diagnosis "
         "in the rank of genus or a subdivision of it?",
         false},
    };
    Harness h;
    for (const auto& c : cases) {
        // The opening check matters most for the row after one where the tick took: kind 5 can
        // tick chk3 in 1907, and the 1908 row has to find it unticked although the box is now
        // disabled.
        Screen& s = showWith(h, ScreenId::frmDesc, c.kind, c.year, "chk3?unticked|+chk3|cmdBack");
        const std::string where = std::to_string(c.kind) + " " + std::to_string(c.year);
        EXPECT_EQ(s.control("chk1").caption, c.chk1) << where;
        EXPECT_EQ(s.control("chk2").caption, c.chk2) << where;
        EXPECT_EQ(s.control("chk3").enabled, c.chk3Enabled) << where;
    }
}

// Kinds 1 and 2 get lblType, kinds 3 and 5 get lblNote, and kinds 4, 6, 8 and 9 get neither. The
// year is held at 1980 so that only the kind can cause a difference, and rows with and without a
// note alternate so that both labels must be hidden again.
TEST(DescScreen, TypeNoteByKind) {
    struct Case {
        int kind;
        bool type;
        bool note;
    };
    const Case cases[] = {{1, true, false}, {3, false, true},  {2, true, false}, {4, false, false},
                          {5, false, true}, {6, false, false}, {1, true, false}, {8, false, false},
                          {3, false, true}, {9, false, false}};
    Harness h;
    for (const auto& c : cases) {
        Screen& s = showWith(h, ScreenId::frmDesc, c.kind, 1980, "cmdBack");
        EXPECT_EQ(s.control("lblType").visible, c.type) << c.kind;
        EXPECT_EQ(s.control("lblNote").visible, c.note) << c.kind;
    }
}

class DescDecision : public ::testing::TestWithParam<DecisionCase> {};

// One tick in any of the three boxes is enough, unlike frmPub, where the first two count only
// together. The untouched screen passes, since chk1 starts ticked, and rows that need a fail have
// to untick it first.
TEST_P(DescDecision, PassesWhenAnyBoxIsTicked) {
    const DecisionCase& c = GetParam();
    Harness h;
    h.state.ArticleRef = "38, 39";
    std::vector<Answer> verdict;
    // As with frmPub, the verdict is queued only when a fail is expected, and its txtArt check
    // ties the reference shown there to the one set above.
    if (std::string(c.outcome) == "fail")
        verdict.push_back({"frmInvalid", "txtArt?=38, 39|cmdNewName"});
    const Screen& s =
        showWith(h, ScreenId::frmDesc, 5, c.year, std::string(c.actions) + "cmdNext", verdict);
    EXPECT_EQ(s.ScreenOutcome, c.outcome);
}

// The last two rows run the same actions one year apart. In 1907 the tick on chk3 replaces the one
// taken from chk1; in 1908 it is refused, no box is left ticked and the screen fails.
INSTANTIATE_TEST_SUITE_P(Table, DescDecision,
                         ::testing::Values(DecisionCase{1980, "chk1?ticked|chk2?unticked|", "pass"},
                                           DecisionCase{1980, "-chk1|", "fail"},
                                           DecisionCase{1980, "-chk1|+chk2|", "pass"},
                                           DecisionCase{1980, "+chk2|", "pass"},
                                           DecisionCase{1900, "-chk1|+chk3|", "pass"},
                                           DecisionCase{1907, "-chk1|+chk3|", "pass"},
                                           // chk3 cannot be ticked from 1908
                                           DecisionCase{1908, "-chk1|+chk3|", "fail"}),
                         decisionName);

// Returning from help resets chk3 but leaves chk1 and chk2 as the user set them. After that,
// unticking chk2 leaves no tick at all, so the final "fail" confirms the reset a second time: had
// chk3 kept its tick, the screen would have passed.
TEST(DescScreen, HelpClosingUnticksTheIllustrationAgainAndKeepsTheOthers) {
    Harness h({{"frmDesc",
                "-chk1|+chk2|+chk3|cmdHelp|chk3?unticked|chk2?ticked|chk1?unticked|-chk2|cmdNext"},
               {"frmDesNotes", "cmdCancel"},
               {"frmInvalid", "cmdNewName"}});
    h.state.RankKind = 5;
    // The year has to be 1907 or earlier, with a kind of at least 5, or chk3 could not be ticked
    // and its reset after help would prove nothing.
    h.state.PubYear = 1900;
    EXPECT_EQ(h.show(ScreenId::frmDesc), "") << describe(h);
    EXPECT_EQ(h.host.remaining(), 0u);
    EXPECT_EQ(h.context.screen(ScreenId::frmDesc).ScreenOutcome, "fail");
}

// Both boxes are set against their initial state before the kind and the year change, so a screen
// that went back to its defaults for the second name would be caught by either check.
TEST(DescScreen, TicksOfTheFirstTwoBoxesCarryToTheNextName) {
    Harness h;
    showWith(h, ScreenId::frmDesc, 5, 1980, "-chk1|+chk2|cmdNext");
    showWith(h, ScreenId::frmDesc, 1, 2015, "chk1?unticked|chk2?ticked|cmdBack");
}

// Notes screens only inform, so the caller's navigation result has to come through untouched. Each
// one gets a new harness, which keeps one screen's effects from hiding another's.
TEST(NotesScreens, LeaveNavResultAndTheOutcomeAlone) {
    for (ScreenId id : {ScreenId::frmDesNotes, ScreenId::frmTypeNotes, ScreenId::frmCombNotes}) {
        Harness h({{std::string(screenName(id)), "cmdCancel"}});
        // Set before the showing, so that a notes screen which wrote Forward or Again on closing
        // would be noticed.
        h.state.NavResult = NavResult::Back;
        h.state.RankKind = 5;
        EXPECT_EQ(h.show(id), "");
        EXPECT_EQ(h.state.NavResult, NavResult::Back) << screenName(id);
        EXPECT_EQ(h.context.screen(id).ScreenOutcome, "");
    }
}

// ---- frmTypeRequired, frmTypeCit, frmTypeNotes ----

TEST(TypeRequiredScreen, QuestionAndLectoNoteByYear) {
    // The query gains the demand for the word 'type' in 1990, and lblLecto appears from 2001. In
    // between, as in 1990 and 2000, the longer question stands without the note.
    const char* const plain = "Was the type of the name indicated?";
    const char* const word =
        "Was the type of the name indicated, including the word 'type' or its equivalent?";
    struct Case {
        int year;
        const char* query;
        bool lecto;
    };
    // The year 2001 comes before 1990 so that lblLecto has to disappear again, and the closing
    // 1958 takes the question back to its plain form.
    const Case cases[] = {{1989, plain, false}, {2001, word, true}, {1990, word, false},
                          {2000, word, false},  {2026, word, true}, {1958, plain, false}};
    Harness h;
    for (const auto& c : cases) {
        Screen& s = showWith(h, ScreenId::frmTypeRequired, 5, c.year, "cmdBack");
        EXPECT_EQ(s.control("lblQuery").caption, c.query) << c.year;
        EXPECT_EQ(s.control("lblLecto").visible, c.lecto) << c.year;
    }
}

// Kind 3 determines the text expected on frmTypeNotes, and 2005 lies late enough for lblLecto to
// be in view. That label is checked after the notes have closed, which shows that the question
// screen comes back as it was.
TEST(TypeRequiredScreen, HelpOpensTypeNotesAndAnswers) {
    Harness h({{"frmTypeRequired", "cmdHelp|lblLecto?shown|cmdYes"},
               {"frmTypeNotes",
                "lblType?=The name of an included species. The name holds even though "
                "misapplied.|cmdCancel"}});
    h.state.RankKind = 3;
    h.state.PubYear = 2005;
    EXPECT_EQ(h.show(ScreenId::frmTypeRequired), "") << describe(h);
    EXPECT_EQ(h.context.screen(ScreenId::frmTypeRequired).ScreenOutcome, "pass");
    // The second showing reuses the harness, its kind and its year. New answers are appended
    // because the first pair has been used up, and the "pass" stored before must give way to
    // "fail".
    h.host.append({{"frmTypeRequired", "cmdNo"}, {"frmInvalid", "cmdNewName"}});
    EXPECT_EQ(h.show(ScreenId::frmTypeRequired), "") << describe(h);
    EXPECT_EQ(h.context.screen(ScreenId::frmTypeRequired).ScreenOutcome, "fail");
}

TEST(TypeCitScreen, QuestionAndSpecimenNoteByYear) {
    // Both texts turn at 2007, when the word "illustration" leaves the question. The note is then
    // filled in and is otherwise an empty caption, not a hidden label, which is why the caption is
    // compared and not the visibility.
    struct Case {
        int year;
        const char* query;
        const char* specimenNote;
    };
    // After 2026 comes 1990, so the note has to be emptied again and not merely left unset at the
    // start.
    const Case cases[] = {
        {2007, "Does it specify the institution in which the type specimen is preserved?",
         "The type cannot be an illustration"},
        {2006,
         "Does it specify the institution in which the type illustration or specimen is preserved?",
         ""},
        {2026, "Does it specify the institution in which the type specimen is preserved?",
         "The type cannot be an illustration"},
        {1990,
         "Does it specify the institution in which the type illustration or specimen is preserved?",
         ""},
    };
    Harness h;
    for (const auto& c : cases) {
        Screen& s = showWith(h, ScreenId::frmTypeCit, 5, c.year, "cmdBack");
        EXPECT_EQ(s.control("lblQuery").caption, c.query) << c.year;
        EXPECT_EQ(s.control("lblSpec").caption, c.specimenNote) << c.year;
    }
    Screen& s = showWith(h, ScreenId::frmTypeCit, 5, 2000, "cmdYes");
    EXPECT_EQ(s.ScreenOutcome, "pass");
    showWith(h, ScreenId::frmTypeCit, 5, 2000, "cmdNo", {{"frmInvalid", "cmdNewName"}});
    EXPECT_EQ(s.ScreenOutcome, "fail");
}

TEST(TypeNotesScreen, WhatTheTypeIsByKind) {
    // Only kinds 3 and 4 have texts of their own. The rest, including kinds 1 and 2, get the
    // specimen text, so that one acts as the default.
    const char* const genus =
        "The name of an included species. The name holds even though misapplied.";
    const char* const subgenus =
        "The name of an included species. This can be inferred jf the name of the subdivision is "
        "derived from a species.";
    const char* const specimen =
        "A specimen, or illustration prior to 2007, but not a living plant.";
    struct Case {
        int kind;
        const char* type;
    };
    // Kinds 3 and 4 each appear again after a specimen row, which checks that the caption is
    // chosen afresh at each showing of the same screen.
    const Case cases[] = {{3, genus},    {4, subgenus}, {5, specimen}, {3, genus},
                          {6, specimen}, {8, specimen}, {9, specimen}, {4, subgenus},
                          {1, specimen}, {2, specimen}};
    Harness h;
    for (const auto& c : cases) {
        // This screen is closed with cmdCancel, as the other notes screens are; the question
        // screens use cmdBack.
        Screen& s = showWith(h, ScreenId::frmTypeNotes, c.kind, 1980, "cmdCancel");
        EXPECT_EQ(s.control("lblType").caption, c.type) << c.kind;
    }
}

// ---- frmDescrPiecemeal ----

class PiecemealDecision : public ::testing::TestWithParam<DecisionCase> {};

// Passes with opt1 alone, or with opt2 together with chk1. The year is 1980 throughout, so the
// rows differ only in the answers given.
TEST_P(PiecemealDecision, SeparatelyNeedsTheCompletingReference) {
    const DecisionCase& c = GetParam();
    Harness h;
    h.state.ArticleRef = "33.1";
    std::vector<Answer> verdict;
    if (std::string(c.outcome) == "fail")
        verdict.push_back({"frmInvalid", "txtArt?=33.1|cmdNewName"});
    const Screen& s = showWith(h, ScreenId::frmDescrPiecemeal, 5, c.year,
                               std::string(c.actions) + "cmdNext", verdict);
    EXPECT_EQ(s.ScreenOutcome, c.outcome);
}

// Going back to opt1 clears chk1 as well as hiding it. In "opt2|+chk1|opt1|opt2|" the tick is
// therefore lost and the screen fails, though the box had been ticked once. Without the clearing,
// an old tick would count again as soon as opt2 was chosen.
INSTANTIATE_TEST_SUITE_P(
    Table, PiecemealDecision,
    ::testing::Values(DecisionCase{1980, "opt1?ticked|", "pass"},
                      DecisionCase{1980, "opt2|", "fail"},
                      DecisionCase{1980, "opt2|+chk1|", "pass"},
                      DecisionCase{1980, "opt2|+chk1|opt1|chk1?unticked|chk1?hidden|", "pass"},
                      DecisionCase{1980, "opt2|+chk1|opt1|opt2|chk1?unticked|", "fail"},
                      // the box cannot be ticked while it is hidden
                      DecisionCase{1980, "+chk1|opt2|chk1?unticked|", "fail"}),
    decisionName);

// Box, panel and label must appear and vanish together with opt2, and no choice may reach the next
// showing. The first showing ends on opt2 with the box ticked, and the second has to start on opt1
// with the box hidden and empty.
TEST(PiecemealScreen, OptionsShowAndHideTheBoxAndEveryShowingStartsAfresh) {
    Harness h;
    Screen& s =
        showWith(h, ScreenId::frmDescrPiecemeal, 5, 1980,
                 "opt1?ticked|chk1?hidden|sha1?hidden|lbl1?hidden|opt2|chk1?shown|sha1?shown|"
                 "lbl1?shown|chk1?unticked|+chk1|cmdNext");
    EXPECT_EQ(s.ScreenOutcome, "pass");
    showWith(h, ScreenId::frmDescrPiecemeal, 5, 1980,
             "opt1?ticked|opt2?unticked|chk1?hidden|chk1?unticked|sha1?hidden|lbl1?hidden|opt2|"
             "+chk1|opt1|chk1?hidden|sha1?hidden|lbl1?hidden|opt2|chk1?unticked|cmdBack");
    // The second showing ended on opt2 with an empty box, which would be a fail on Next. Back
    // evaluates nothing, so the earlier "pass" remains.
    EXPECT_EQ(s.ScreenOutcome, "pass");
    EXPECT_EQ(h.state.NavResult, NavResult::Back);
    // A third showing is needed because the second was left by Back with opt2 selected: the fresh
    // start has to hold after Back as well as after Next.
    showWith(h, ScreenId::frmDescrPiecemeal, 5, 1980,
             "opt1?ticked|chk1?hidden|sha1?hidden|cmdBack");
}

}  // namespace
}  // namespace brelin::test
