/*
 * Plays scripted walks through the whole checklist program and compares the text of its record, as
 * it stands at the last verdict reached, with an expected list of lines. A case goes from the
 * parameter table into Program, which builds state, host and context and fixes both clocks. Its
 * run method drives mdlMain while the host copies the record at verdicts, and the test compares
 * the copy only after run has returned an empty string, since a walk that left its script has no
 * meaningful copy. Two plain tests follow, one on New Name clearing the record and one on the HTML
 * form.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "check_record.h"
#include "screen_groups.h"
#include "scripted_host.h"

namespace brelin::test {
namespace {

using Lines = std::vector<std::string>;

// Puts a newline after each line, the last one included, because the record's text ends that way
// and the comparison is exact. An empty list gives an empty string, which is also what `copied`
// holds when a road meets no verdict.
std::string joinedLines(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// The scripted host, noting the record as it stands whenever a verdict is up: what Copy
// there would put on the clipboard.
class CopyingHost : public ScriptedHost {
  public:
    using ScriptedHost::ScriptedHost;
    // Overwritten at each verdict, so after the run it holds the record of the last one reached.
    // In the genus case frmInvalid comes up twice: the first copy has the answer with chk3, the
    // second the one with chk1 and chk4, and the second is what gets compared.
    std::string copied;

  protected:
    // Takes the copy before handing over to the scripted host, since the base call plays the
    // script's presses and what follows a cmdBack or cmdNewName changes the record. The verdict
    // and its notes are already in the text by then, as the expected lists show by ending with
    // them.
    void runModal(Screen& screen) override {
        // Other kinds of screen leave the copy alone, so a help screen opened along the road
        // cannot replace or blank the text of a verdict.
        if (screen.kind() == ScreenKind::Verdict) copied = record().text();
        ScriptedHost::runModal(screen);
    }
};

// A whole program on the copying host, with the year and the date of the check fixed.
struct Program {
    // The host takes over the road by move, so the caller's case stays whole because the parameter
    // is already a copy. Both clocks are replaced in the body, before run can call mdlMain, so the
    // expected text does not depend on the day the tests are run.
    Program(Road road, CalendarDate date)
        : host(std::move(road)), context(state, host, makeScreen) {
        // Typed years are judged against this one: the hybrid genus case enters 2030, gets "Date
        // in future!" and goes on with 1999. It does not follow `date`, so the genus case is
        // checked on 2027-01-05 while this clock still says 2026. A new case with a later
        // publication year would need this changed too.
        context.clock = [] { return 2026; };
        // Captured by value, because the parameter is gone once the constructor returns and the
        // lambda is called later, during the run.
        context.dateClock = [date] { return date; };
        host.watch(state);
    }
    // Gives an empty string when the walk matched its script to the end, and otherwise a short
    // account of what went wrong, so a test can compare with "" and have the reason printed by the
    // failed check itself. The host keeps its copy afterwards, ready for the comparison.
    std::string run() {
        mdlMain(context);
        // Asked before the count of remaining steps, because a walk that breaks off usually leaves
        // steps behind as well, and the bare count would hide the message that names the cause.
        if (!host.failure().empty()) return host.failure();
        // Catches a program that ended early without any mismatch: with two rows of the road
        // unplayed the result is "2 steps left".
        if (host.remaining() != 0) return std::to_string(host.remaining()) + " steps left";
        return {};
    }
    // Joins what the host has shown, in order, with a separator after each entry, the last one
    // included. The tests add it to their failure messages, where it tells how far the road got.
    std::string road() const {
        std::string shown;
        for (const auto& s : host.shown()) shown += s + " > ";
        return shown;
    }

    // Keep state and host above context: C++ builds members in the order they are declared,
    // whatever the initialiser list says, and context takes both in its constructor. Destruction
    // runs the other way, so context goes first.
    ChecklistState state;
    CopyingHost host;
    Context context;
};

// A road to a verdict, left standing on it, and the record Copy takes there, line by line.
struct RecordCase {
    // Serves twice: PrintTo writes it as it stands, and caseName makes the test's name from it.
    // GoogleTest refuses two cases of one name in a suite, so it has to differ from the others in
    // the table.
    const char* name;
    // Reaches the record through dateClock and shows in its header line with month and day padded
    // to two digits: {2027, 1, 5} is printed as 2027-01-05.
    CalendarDate date;
    // Has to end with "stop" on a verdict screen. The copy is made at verdicts, so a road that
    // went on to further questions would be compared with the record of an earlier moment.
    Road road;
    // Expected lines without their newlines: a header with rank, year and date, then the answered
    // questions numbered from 1, then the verdict and its notes. The numbers count answers still
    // on the road, not screens shown, so a question undone by Back and asked again takes one
    // number, and a help screen or a refused year takes none.
    Lines record;
};

// GoogleTest finds this function through the type of its argument, so it must stay in the
// namespace of RecordCase. Without it a failed case would be printed as the raw bytes of the
// struct.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class Records : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Records, RoadGivesItsRecord) {
    const RecordCase& c = GetParam();
    Program p(c.road, c.date);
    // Ends the test on failure, unlike the check after it: when the road went astray the copy is
    // empty or comes from another verdict, and a long difference between texts would only bury the
    // cause.
    ASSERT_EQ(p.run(), "") << p.road();
    EXPECT_EQ(p.host.copied, joinedLines(c.record)) << p.road();
}

INSTANTIATE_TEST_SUITE_P(
    ToEachVerdict, Records,
    ::testing::Values(
        // Every answer passing: boxes ticked and none ticked, options, Yes and No.
        RecordCase{
            "species_of_1980_to_correct",
            {2026, 12, 24},
            opening("optSpecies", "1980") + Road{{"frmConserve", "cmdNext"},
                                                 {"frmNameOfSp", "cmdNext"},
                                                 {"frmValidPartner", "cmdYes"},
                                                 {"frmPub", "cmdNext"},
                                                 {"frmAuthAccept", "cmdYes"},
                                                 {"frmKindOfName", "optOriginal|cmdNext"},
                                                 {"frmDesc", "cmdNext"},
                                                 {"frmTypeRequired", "cmdYes"},
                                                 {"frmDescrPiecemeal", "cmdNext"},
                                                 {"frmSuperfl", "cmdNo"},
                                                 {"frmHomoName", "cmdNo"},
                                                 {"frmCombLegit", "cmdYes"},
                                                 {"frmKnownTaxon", "cmdYes"},
                                                 {"frmPriority", "cmdHelp|cmdYes"},
                                                 {"frmPriorNotes", "cmdCancel"},
                                                 {"frmCorrect", "stop"}},
            {
                "Brelin 6.0 — Melbourne Code (2012) — Species, published 1980 — checked 2026-12-24",
                "1. Is the name listed as: — Neither? (Art. 14)",
                "2. Is the epithet: — none ticked (Art. 23)",
                "3. Is it combined with a valid genus? — Yes (Art. 35.1)",
                "4. Was the name — Published in acceptable printed matter?; Distributed to the "
                "public (by sale exchange or gift), or at least through generally accessible "
                "botanical libraries? (Art. 29, 30, 31)",
                "5. Was the name accepted by the author? — Yes (Art. 36.1, 36.2)",
                "6. Is the name: — An original name?",
                "7. Was the name accompanied by: — A description or diagnosis in Latin? (Art. 38, "
                "39)",
                "8. Was the type of the name indicated? — Yes (Art. 40.1, 40.6)",
                "9. Were all requirements for valid publication fulfilled — At the same time? "
                "(Art. 33.1)",
                "10. Was the name superfluous at the time of publication? Because it cited an "
                "earlier legitimate name or its type, without implicitly or explicitly excluding "
                "them. — No (Art. 52)",
                "11. Is it a later homonym? being the same as an earlier name or combination based "
                "on a different type, or confusingly similar to it. — No (Art. 53.1, 53.3)",
                "12. Is the epithet combined with a legitimate genus? — Yes (Art. 55)",
                "13. Can the name be associated with a recognizable taxon? — Yes",
                "14. Is it the earliest available epithet of its rank within the same taxonomic "
                "circumscription? — Yes (Art. 11)",
                "THE NAME IS CORRECT",
            }},
        // A refused year and a help screen leave no trace; the verdict's Back asks the
        // question again, and the changed ticks replace the first answer.
        RecordCase{"genus_answer_changed_after_the_verdicts_back",
                   {2027, 1, 5},
                   Road{{"frmBotSplash", "cmdNext"},
                        {"frmRank", "optGenus|cmdNext"},
                        {"frmPubTime", "txtPubTime=1700|cmdNext"},
                        {"Message", "Names before 1753 are inadmissable"},
                        {"frmPubTime", "txtPubTime=1980|cmdNext"},
                        {"frmConserve", "Option3|cmdNext"},
                        {"frmNameOfGenus", "+chk3|cmdNext"},
                        {"frmInvalid", "cmdBack"},
                        {"frmNameOfGenus", "-chk3|+chk1|+chk4|cmdHelp|cmdNext"},
                        {"frmOrthHelp", "cmdCancel"},
                        {"frmInvalid", "stop"}},
                   {
                       "Brelin 6.0 — Melbourne Code (2012) — Genus, published 1980 — checked "
                       "2027-01-05",
                       "1. Is the name listed as: — Neither? (Art. 14)",
                       "2. Is the name: — A word not intended as a name, or a unitary designation "
                       "of a species?; Terminating in -virus? (Art. 20)",
                       "THE NAME IS INVALID",
                       "It has no status under the code.",
                       "See Article 20",
                   }},
        // A verdict's notes as they stand: of the Incorrect verdict's three only the one shown.
        RecordCase{"rejected_species_to_incorrect",
                   {2026, 1, 2},
                   opening("optSpecies", "1980") +
                       Road{{"frmConserve", "Option2|cmdNext"}, {"frmIncorrect", "stop"}},
                   {
                       "Brelin 6.0 \u2014 Melbourne Code (2012) \u2014 Species, published 1980 "
                       "\u2014 checked 2026-01-02",
                       "1. Is the name listed as: \u2014 Rejected (Art. 14)",
                       "THE NAME IS LEGITIMATE BUT INCORRECT",
                       "It, or its final epithet, could become, available if taxa are "
                       "subsequently remodelled.",
                       "See Article 14",
                   }},
        // New Name starts a new record; Back takes the answered question off the road.
        RecordCase{"new_name_then_hybrid_genus_back_and_no",
                   {2026, 12, 24},
                   opening("optSpecies", "1980") + Road{{"frmConserve", "Option2|cmdNext"},
                                                        {"frmIncorrect", "cmdNewName"},
                                                        {"frmRank", "optHybridGenus|cmdNext"},
                                                        {"frmPubTime", "txtPubTime=2030|cmdNext"},
                                                        {"Message", "Date in future!"},
                                                        {"frmPubTime", "txtPubTime=1999|cmdNext"},
                                                        {"frmNameOfHybGen", "cmdYes"},
                                                        {"frmNameOfHybGenRight", "cmdBack"},
                                                        {"frmNameOfHybGen", "cmdNo"},
                                                        {"frmInvalid", "stop"}},
                   {
                       "Brelin 6.0 — Melbourne Code (2012) — Hybrid Genus or Subdivision, "
                       "published 1999 — checked 2026-12-24",
                       "1. Are the parents stated? — No (Art. H9)",
                       "THE NAME IS INVALID",
                       "It has no status under the code.",
                       "See Article H9",
                   }},
        // Back to the year screen drops every question; Back to a question keeps those
        // before it.
        RecordCase{
            "subdivision_of_genus_back_to_the_year",
            {2026, 12, 24},
            opening("optSubdivisionGenus", "1980") + Road{{"frmConserve", "Option1|cmdNext"},
                                                          {"frmConserveUnlist", "cmdBack"},
                                                          {"frmConserve", "Option3|cmdNext"},
                                                          {"frmRelOrder", "cmdYes"},
                                                          {"frmNameOfSubgen", "cmdBack"},
                                                          {"frmRelOrder", "cmdBack"},
                                                          {"frmPubTime", "txtPubTime=1850|cmdNext"},
                                                          {"frmConserve", "Option2|cmdNext"},
                                                          {"frmIncorrect", "cmdBack"},
                                                          {"frmConserve", "Option3|cmdNext"},
                                                          {"frmRelOrder", "cmdNo"},
                                                          {"frmInvalid", "stop"}},
            {
                "Brelin 6.0 — Melbourne Code (2012) — Subdivision of Genus, published 1850 "
                "— checked 2026-12-24",
                "1. Is the name listed as: — Neither? (Art. 14)",
                "2. Is the subdivision in the correct relative order of: Kingdom, division (or "
                "phylum), class, order, family, tribe, genus, section, series, species, variety, "
                "form? — No (Art. 5.1)",
                "THE NAME IS INVALID",
                "It has no status under the code.",
                "See Article 5.1",
            }},
        // Back to the year screen, and a later year: the question the earlier year
        // asked is gone with it.
        RecordCase{
            "species_back_past_the_year_of_a_proscribed_work",
            {2026, 12, 24},
            opening("optSpecies", "1760") + Road{{"frmProscribed", "cmdNo"},
                                                 {"frmConserve", "Option3|cmdNext"},
                                                 {"frmNameOfSp", "cmdBack"},
                                                 {"frmPubTime", "txtPubTime=1850|cmdNext"},
                                                 {"frmConserve", "cmdNext"},
                                                 {"frmNameOfSp", "+chk1|cmdNext"},
                                                 {"frmInvalid", "stop"}},
            {
                "Brelin 6.0 — Melbourne Code (2012) — Species, published 1850 — checked 2026-12-24",
                "1. Is the name listed as: — Neither? (Art. 14)",
                "2. Is the epithet: — A descriptive phrase or word not intended as a name? (Art. "
                "23)",
                "THE NAME IS INVALID",
                "It has no status under the code.",
                "See Article 23",
            }},
        // A verdict the flow shows itself, left by Back and reached again.
        RecordCase{
            "autonym_asked_again",
            {2026, 12, 24},
            opening("optSubdivisionSpecies", "1980") + Road{{"frmRelOrder", "cmdYes"},
                                                            {"frmNameOfInfrasp", "cmdNo"},
                                                            {"frmValidPartner", "cmdYes"},
                                                            {"frmIncludeType", "cmdYes"},
                                                            {"frmRepeat", "cmdYes"},
                                                            {"frmAutonym", "cmdBack"},
                                                            {"frmRepeat", "cmdYes"},
                                                            {"frmAutonym", "stop"}},
            {
                "Brelin 6.0 — Melbourne Code (2012) — Subdivision of Species, published "
                "1980 — checked 2026-12-24",
                "1. Is the subdivision in the correct relative order of: Kingdom, division (or "
                "phylum), class, order, family, tribe, genus, section, series, species, variety, "
                "form? — Yes (Art. 5.1)",
                "2. Is the epithet a word such as genuinus, typicus, originalis or verus, implying "
                "that the taxon contains the type of the next higher rank? — No (Art. 24)",
                "3. Is it combined with a valid species? — Yes (Art. 35.1)",
                "4. Does it include the type of its adopted species? — Yes",
                "5. Does it repeat the name of its adopted species unaltered? — Yes",
                "THIS IS AN AUTONYM",
                "It is automatically established when a subdivision excluding the type of "
                "the species is published.",
                "It need not appear in print at the time of publication.",
                "It is not followed by author's name.",
                "It takes priority over the name that established it",
                "Note that autonyms only apply to subdivisions containing the type of a genus or "
                "species. Other subdivisions may repeat a name if based on the same type, but are "
                "not obliged to.",
                "See articles 11.6, 26.1, 32.6",
            }},
        // A box that shows only with its option, and a question that stays up beneath its
        // verdict.
        RecordCase{
            "recombination_to_misapplied",
            {2026, 12, 24},
            opening("optSpecies", "1980") + Road{{"frmConserve", "cmdNext"},
                                                 {"frmNameOfSp", "cmdNext"},
                                                 {"frmValidPartner", "cmdYes"},
                                                 {"frmPub", "cmdNext"},
                                                 {"frmAuthAccept", "cmdYes"},
                                                 {"frmKindOfName", "optRecomb|cmdNext"},
                                                 {"frmBasIllegit", "optIllegit|cmdNext"},
                                                 {"frmDesc", "cmdNext"},
                                                 {"frmTypeRequired", "cmdYes"},
                                                 {"frmDescrPiecemeal", "opt2|cmdNext"},
                                                 {"frmInvalid", "cmdBack"},
                                                 {"frmDescrPiecemeal", "opt2|+chk1|cmdNext"},
                                                 {"frmSuperfl", "cmdNo"},
                                                 {"frmHomoName", "cmdYes"},
                                                 {"frmUnaware", "cmdNo"},
                                                 {"frmMisapplied", "stop"}},
            {
                "Brelin 6.0 — Melbourne Code (2012) — Species, published 1980 — checked "
                "2026-12-24",
                "1. Is the name listed as: — Neither? (Art. 14)",
                "2. Is the epithet: — none ticked (Art. 23)",
                "3. Is it combined with a valid genus? — Yes (Art. 35.1)",
                "4. Was the name — Published in acceptable printed matter?; Distributed to the "
                "public (by sale exchange or gift), or at least through generally accessible "
                "botanical libraries? (Art. 29, 30, 31)",
                "5. Was the name accepted by the author? — Yes (Art. 36.1, 36.2)",
                "6. Is the name: — Based on a validly published epithet?",
                "7. Is the final epithet based on: — An illegitimate name?",
                "8. Was the name accompanied by: — A description or diagnosis in Latin? "
                "(Art. 38, 39)",
                "9. Was the type of the name indicated? — Yes (Art. 40.1, 40.6)",
                "10. Were all requirements for valid publication fulfilled — Separately?; and "
                "completed by a full and direct reference to all the parts. (Art. 33.1)",
                "11. Was the name superfluous at the time of publication? Because it cited an "
                "earlier legitimate name or its type, without implicitly or explicitly excluding "
                "them. — No (Art. 52)",
                "12. Is it a later homonym? being the same as an earlier name or combination based "
                "on a different type, or confusingly similar to it. — Yes (Art. 53.1, 53.3)",
                "13. Was the author unaware of the other name believing his name to represent an "
                "independent taxon? — Aware (Art. 53.1, 53.3)",
                "THIS IS A MISAPPLIED NAME",
                "It is not a new homonym, but an old name mistakenly applied to a different taxon, "
                "believing the two to be identical.",
                "In synonymy it should be distinguished by terms such as:",
                "auct non Smith",
                "or sensu Jones non Smith",
                "See Article 50D",
            }}),
    [](const auto& info) { return caseName(info.param.name); });

// New Name leaves nothing of the name before: at the rank screen the record is empty.
TEST(Record, NewNameStartsAfresh) {
    // Runs to a verdict first, so that there is something to clear: a species of 1980 with one
    // answered question. The script then stops on the rank screen, before a new rank or year is
    // given, because values entered there would cover up leftovers of the old name.
    Harness h(opening("optSpecies", "1980") + Road{{"frmConserve", "Option2|cmdNext"},
                                                   {"frmIncorrect", "cmdNewName"},
                                                   {"frmRank", "stop"}},
              2026);
    ASSERT_EQ(h.run(), "") << describe(h);
    EXPECT_TRUE(h.host.record().steps().empty());
    EXPECT_EQ(h.host.record().kindOfName(), "");
    // Zero stands for no year yet; had the old name's year been kept, this would be 1980. Rank and
    // year are checked apart from the steps because they appear in the header line, which an empty
    // list of questions says nothing about.
    EXPECT_EQ(h.host.record().year(), 0);
    // The verdict follows the questions in the text, so it needs its own check: a leftover here
    // would mark the new name as decided before its first question.
    EXPECT_FALSE(h.host.record().reachedVerdict());
}

// The record as HTML, for what keeps a pasted text's paragraphs: one paragraph an entry, and
// nothing of an entry's own read as markup.
TEST(Record, HtmlHasAParagraphAnEntryItsCharactersEscaped) {
    // Three entries cover three rules. Angle brackets, the ampersand and the double quote become
    // entities, and each character is escaped once: replacing the ampersand after the brackets
    // would turn "&lt;i" into "&amp;lt;i" and fail here. The empty entry still gives a paragraph
    // of its own, so the number of paragraphs equals the number of entries. The charset line
    // matters for record text, whose em dashes lie outside ASCII.
    EXPECT_EQ(htmlParagraphs({"Is it <i>nom. nud.</i>?", "Smith & Jones \"sensu lato\"", ""}),
              "<html><head><meta charset=\"utf-8\"></head><body>\n"
              "<p>Is it &lt;i&gt;nom. nud.&lt;/i&gt;?</p>\n"
              "<p>Smith &amp; Jones &quot;sensu lato&quot;</p>\n"
              "<p></p>\n"
              "</body></html>\n");
}

}  // namespace
}  // namespace brelin::test
