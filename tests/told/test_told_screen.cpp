#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scripted_host.h"
#include "told_screen.h"
#include "variants.h"

namespace brelin::test {
namespace {

std::size_t indexOf(const Screen& screen, const std::string& name) {
    const auto& controls = screen.controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name == name) return i;
    ADD_FAILURE() << screen.name() << " has no " << name;
    return 0;
}

std::string nameAt(const Screen& screen, const std::optional<std::size_t>& i) {
    return i ? screen.controls()[*i].name : std::string("-");
}

// --- A control's words as they are said ------------------------------------------------------

TEST(SpokenText, ACaptionIsSaidWithoutItsAccessKeyMarkAndWithItsBlanksRunTogether) {
    const struct {
        const char* caption;
        const char* said;
    } rows[] = {
        {"&Yes", "Yes"},
        {"E&xit", "Exit"},
        {"Salt && pepper", "Salt & pepper"},
        {"Ends in &", "Ends in &"},
        {"   Is the name\n  listed as:  ", "Is the name listed as:"},
        {"", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(spokenText(button("cmd", row.caption)), row.said);
    Control named = checkBox("chk1", "");
    named.accessibleName = "and  completed";
    EXPECT_EQ(spokenText(named), "and  completed");  // the record's own name, as it is
}

// --- What is heard on arriving at a screen -------------------------------------------------

struct ToHear {
    std::string text;
    std::size_t control;
};

// The texts a screen reader must say on arrival, in reading order: every shown text and
// frame title, and the caption of the control where the keyboard starts. A box's caption,
// a button, and a label told as another control's name are heard when the keyboard
// reaches that control.
std::vector<ToHear> textsToHear(const Screen& screen, const ToldScreen& told) {
    const auto& controls = screen.controls();
    std::vector<ToHear> texts;
    auto add = [&](std::size_t i) {
        const std::string words = spokenText(controls[i]);
        if (!words.empty()) texts.push_back({words, i});
    };
    for (const std::size_t i : told.readingOrder) {
        const ToldControl& t = told.controls[i];
        switch (t.kind) {
            case ToldKind::Text:
                if (!t.labelFor || t.labelFor == told.keyboardStart) add(i);
                break;
            case ToldKind::ReferenceCaption:
            case ToldKind::Frame:
                add(i);
                break;
            case ToldKind::Box:
                if (told.keyboardStart == i) add(i);
                // The record's own caption of the box, drawn beside it.
                for (std::size_t j = 0; j < controls.size(); ++j)
                    if (controls[j].captionOf == controls[i].name && told.controls[j].shows) add(j);
                break;
            case ToldKind::Button:
                if (told.keyboardStart == i) add(i);
                break;
            default:
                break;
        }
    }
    return texts;
}

// Every text is heard on arrival, in reading order, or told by the control it belongs to
// when the keyboard reaches it.
std::string arrivalProblems(const Screen& screen) {
    const ToldScreen told = toldScreen(screen);
    const std::string heard = heardOnArrival(told, screen.controls());
    std::string problems;
    std::size_t from = 0;
    std::string last;
    for (const ToHear& text : textsToHear(screen, told)) {
        const ToldControl& t = told.controls[text.control];
        if (t.controlledBy && t.controlledBy != told.keyboardStart) {
            if (told.controls[*t.controlledBy].description.find(text.text) == std::string::npos)
                problems += "\"" + text.text + "\" is not told by its control; ";
            continue;
        }
        const std::size_t at = heard.find(text.text, from);
        if (at == std::string::npos) {
            problems +=
                "\"" + text.text +
                (heard.find(text.text) != std::string::npos ? "\" heard before \"" + last + "\"; "
                                                            : "\" not heard; ");
            continue;
        }
        from = at + text.text.size();
        last = text.text;
    }
    return problems.empty() ? "" : problems + "heard: " + heard;
}

TEST(ToldArrival, EveryScreenInEveryLookIsHeardWholeAndInReadingOrder) {
    Harness h;
    const auto variants = tools::screenVariants(h.context);
    ASSERT_GT(variants.size(), kScreenCount);
    for (const auto& v : variants) {
        tools::apply(h.context, v);
        const Screen& screen = h.context.screen(v.id);
        EXPECT_EQ(arrivalProblems(screen), "") << screen.name() << " (" << v.label << ")";
    }
}

// --- Each rule, shown on the screens it decides ------------------------------------------------

// One control of one screen in one look, and what the told screen says of it. A field
// left null is not checked.
struct Told {
    ScreenId screen;
    int kind, year;
    const char* control;
    const char* name = nullptr;
    const char* description = nullptr;
    const char* by = nullptr;  // the control whose description tells it, or that it labels
    bool hidden = false;
};

// The screen in the look the kind of name and year give it.
const Screen& inLook(Harness& h, ScreenId id, int kind, int year) {
    setKindOfName(h.state, static_cast<std::int16_t>(kind));
    h.state.PubYear = static_cast<std::int16_t>(year);
    h.state.ArticleRef = "29, 30, 31";
    Screen& screen = h.context.screen(id);
    screen.activate();
    return screen;
}

void expectTold(const std::vector<Told>& rows) {
    for (const Told& row : rows) {
        Harness h;
        const Screen& screen = inLook(h, row.screen, row.kind, row.year);
        const ToldScreen told = toldScreen(screen);
        const std::string what = std::string(screen.name()) + " (kind " + std::to_string(row.kind) +
                                 ", " + std::to_string(row.year) + ") " + row.control;
        const ToldControl& t = told.controls[indexOf(screen, row.control)];
        if (row.name) {
            EXPECT_EQ(t.name, row.name) << what;
        }
        if (row.description) {
            EXPECT_EQ(t.description, row.description) << what;
        }
        if (row.by) {
            EXPECT_EQ(nameAt(screen, t.controlledBy ? t.controlledBy : t.labelFor), row.by) << what;
        }
        EXPECT_EQ(t.hiddenFromTree, row.hidden) << what;
    }
}

// A sentence split over labels is told whole by its first label; the labels that finish it
// are hidden, and keep their own words.
TEST(ToldSentences, ASentenceSplitOverLabelsIsToldWholeByItsFirst) {
    expectTold({
        {ScreenId::frmRelOrder, 4, 1980, "lblQuery",
         "Is the subdivision in the correct relative order of: Kingdom, division (or phylum), "
         "class, order, family, tribe, genus, section, series, species, variety, form?"},
        {ScreenId::frmRelOrder, 4, 1980, "lblRanks2", "family, tribe,", nullptr, nullptr, true},
        {ScreenId::frmRelOrder, 4, 1980, "lblRanks4", "species, variety, form?", nullptr, nullptr,
         true},
        // A sentence's end closes it: the next label starts a text of its own.
        {ScreenId::frmRelOrder, 4, 1980, "lblNote1",
         "Notes: Supplementary ranks may be intercalated, even if their rank is unspecified."},
        {ScreenId::frmInvalid, 5, 1980, "lblNote", "It has no status under the code.", nullptr,
         nullptr, true},
    });
}

// A heading, a title or the next line of a list, after a text with no closing stop, is
// still told with it, so that a screen reader does not leave it out as short; but a full
// stop marks the pause before it, and review reads it as a line of its own.
TEST(ToldSentences, AHeadingOrTitleIsToldWithThePauseAndTheLineItStandsApartBy) {
    const struct {
        ScreenId screen;
        int kind;
        const char* control;
        const char* name;
        const char* text;
    } rows[] = {
        {ScreenId::frmInvalid, 5, "lblTitle",
         "THE NAME IS INVALID. It has no status under the code.",
         "THE NAME IS INVALID\nIt has no status under the code."},
        {ScreenId::frmTypeNotes, 5, "Label1",
         "Types. The type is: A specimen, or illustration prior to 2007, but not a living plant.",
         "Types\nThe type is:\nA specimen, or illustration prior to 2007, but not a living plant."},
        {ScreenId::frmRelOrder, 4, "lblQuery",
         "Is the subdivision in the correct relative order of: Kingdom, division (or phylum), "
         "class, order, family, tribe, genus, section, series, species, variety, form?",
         "Is the subdivision in the correct relative order of:\nKingdom, division (or phylum), "
         "class, order,\nfamily, tribe,\ngenus, section, series,\nspecies, variety, form?"},
        // A line break inside a label is a line of review as well.
        {ScreenId::frmConserveNotes, 3, "lblGen", nullptr,
         "All names based on the same type Any other names listed\nAll homonyms\nCompeting "
         "typification\nCompeting orhography"},
    };
    for (const auto& row : rows) {
        Harness h;
        const Screen& screen = inLook(h, row.screen, row.kind, 1980);
        const ToldScreen told = toldScreen(screen);
        const ToldControl& t = told.controls[indexOf(screen, row.control)];
        if (row.name) {
            EXPECT_EQ(t.name, row.name) << screen.name() << " " << row.control;
        }
        const std::string& text = t.partOf ? told.controls[*t.partOf].text : t.text;
        EXPECT_NE(text.find(row.text), std::string::npos)
            << screen.name() << " " << row.control << ": " << text;
    }
    Harness h;
    const std::string title =
        toldScreen(inLook(h, ScreenId::frmBotSplash, 5, 1980)).controls[0].name;
    EXPECT_TRUE(
        title.starts_with("International Code of Nomenclature for Vascular Plants 2012. An "
                          "interactive checklist. The program"))
        << title;
    // Texts read one after another, in rows of their own: a pause after the one with no stop.
    Control small = label("lblSmall", "Small print");
    small.place = Place::Foot;
    const ToldScreen fixture = toldScreen(
        ScreenKind::Question, {label("lblQuery", "Is it so"), small, label("lblNote", "a note")});
    EXPECT_EQ(fixture.controls[0].name, "Is it so a note.");
    EXPECT_EQ(fixture.controls[1].name, "Small print");
    // And before a frame's title, whatever stands between: read on arrival, one runs into
    // the other.
    Harness species;
    const Screen& epithet = inLook(species, ScreenId::frmNameOfSp, 5, 1980);
    EXPECT_EQ(toldScreen(epithet).controls[indexOf(epithet, "lblinfo")].name, "Tick box if true.");
}

// A colon leads on to the text after it, as a sentence does that has not ended.
TEST(ToldSentences, AColonLeadsOnToTheTextAfterIt) {
    expectTold({
        {ScreenId::frmTypeNotes, 5, 1980, "Label2", "The type is:", nullptr, nullptr, true},
        {ScreenId::frmTypeNotes, 5, 1980, "lblType", nullptr, nullptr, nullptr, true},
    });
    Harness h;
    const Screen& screen = inLook(h, ScreenId::frmRelOrder, 4, 1980);
    const ToldScreen told = toldScreen(screen);
    const ToldControl& query = told.controls[indexOf(screen, "lblQuery")];
    std::vector<std::string> finishing;
    for (const std::size_t i : query.finishedBy) finishing.push_back(screen.controls()[i].name);
    EXPECT_EQ(finishing,
              (std::vector<std::string>{"lblRanks1", "lblRanks2", "lblRanks3", "lblRanks4"}));
    EXPECT_EQ(nameAt(screen, told.controls[indexOf(screen, "lblRanks3")].partOf), "lblQuery");
}

// A note right under a box, in the same group, is the box's description; one under the
// answers, after the control where the keyboard starts, is that control's.
TEST(ToldNotes, ANoteIsToldAsTheDescriptionOfTheControlItBelongsTo) {
    expectTold({
        // The other option's note is told after the start's own: heard only from that
        // option, it would be heard only by choosing it.
        {ScreenId::frmKindOfName, 5, 1980, "optOriginal", "An original name?",
         "being newly described, or borrowing the description of an earlier invalid, "
         "illegitimate or misapplied name. Based on a validly published epithet? being a "
         "transfer to a new combination, a change in rank or replacingr a potential homonym."},
        {ScreenId::frmKindOfName, 5, 1980, "optRecomb", "Based on a validly published epithet?",
         "being a transfer to a new combination, a change in rank or replacingr a potential "
         "homonym."},
        {ScreenId::frmKindOfName, 5, 1980, "lblNote", nullptr, nullptr, "optOriginal"},
        {ScreenId::frmKindOfName, 5, 1980, "lblNote1", nullptr, nullptr, "optRecomb"},
        {ScreenId::frmConserve, 5, 1980, "lblInfo2", nullptr, nullptr, "Option3"},
        {ScreenId::frmPubTime, 5, 1980, "lblArt", "See Art. 31.1-31.3", nullptr, "txtPubTime"},
        {ScreenId::frmPubTime, 5, 1980, "txtPubTime", nullptr, "See Art. 31.1-31.3"},
    });
}

// A label that captions a box names it and is left out itself; a text box is named after
// the question before it, which labels it.
TEST(ToldCaptions, ACaptionNamesItsBoxOnce) {
    expectTold({
        // Told only as the box's name: review would read the question twice.
        {ScreenId::frmPubTime, 5, 1980, "lblInfo", "In what year was the name published?", nullptr,
         "txtPubTime", true},
        {ScreenId::frmPubTime, 5, 1980, "txtPubTime", "In what year was the name published?"},
        {ScreenId::frmRank, 5, 1980, "optSubdivisionSpecies", "Subdivision of Species"},
        {ScreenId::frmBotSplash, 5, 1980, "cmdExit", "Exit"},
    });
    Harness h;
    for (std::size_t i = 0; i < kScreenCount; ++i) {
        const Screen& screen = inLook(h, static_cast<ScreenId>(i), 5, 1980);
        const ToldScreen told = toldScreen(screen);
        for (std::size_t k = 0; k < screen.controls().size(); ++k) {
            const Control& c = screen.controls()[k];
            if (c.captionOf.empty()) continue;
            EXPECT_EQ(told.controls[k].kind, ToldKind::BoxCaption) << screen.name() << c.name;
            EXPECT_TRUE(told.controls[k].hiddenFromTree) << screen.name() << c.name;
            EXPECT_EQ(told.controls[indexOf(screen, c.captionOf)].name, spokenText(c))
                << screen.name() << c.name;
        }
    }
}

// A verdict's reference caption tells the reference after its own words.
TEST(ToldReferences, AVerdictsReferenceIsToldWithItsCaption) {
    Harness h;
    int references = 0;
    for (std::size_t i = 0; i < kScreenCount; ++i) {
        const Screen& screen = inLook(h, static_cast<ScreenId>(i), 5, 1980);
        const ToldScreen told = toldScreen(screen);
        for (std::size_t k = 0; k < screen.controls().size(); ++k) {
            const Control& c = screen.controls()[k];
            if (c.referenceBox.empty()) continue;
            ++references;
            EXPECT_EQ(told.controls[k].kind, ToldKind::ReferenceCaption) << screen.name();
            EXPECT_EQ(told.controls[k].name,
                      spokenText(c) + " " + screen.control(c.referenceBox).caption)
                << screen.name();
        }
    }
    EXPECT_GE(references, 3);
    expectTold({{ScreenId::frmInvalid, 5, 1980, "lblSeeArticle", "See Article 29, 30, 31"}});
}

// A frame tells its title as a text of the window and has no name itself, whose role word
// would split its question; a frame further down than the control where the keyboard
// starts is told in that control's description.
TEST(ToldFrames, AFrameTellsItsTitleAsAText) {
    const struct {
        ScreenId screen;
        const char* frame;
        const char* title;
    } rows[] = {
        {ScreenId::frmPub, "Frame1", "Was the name"},
        {ScreenId::frmRank, "fraRank", "What Rank is the Name?"},
        {ScreenId::frmDescrPiecemeal, "fra1",
         "Were all requirements for valid publication fulfilled"},
    };
    for (const auto& row : rows) {
        Harness h;
        const Screen& screen = inLook(h, row.screen, 5, 1980);
        const ToldScreen told = toldScreen(screen);
        const ToldControl& frame = told.controls[indexOf(screen, row.frame)];
        EXPECT_EQ(frame.kind, ToldKind::Frame) << row.frame;
        EXPECT_EQ(frame.name, "") << row.frame;
        EXPECT_EQ(frame.text, row.title) << row.frame;
        const std::string heard = heardOnArrival(told, screen.controls());
        EXPECT_NE(heard.find(std::string(row.title) + " "), std::string::npos) << heard;
    }
}

// Where the keyboard starts: the body's first control, the selected option of a group, the
// first answer, a verdict's first button on the band; never Back.
TEST(ToldKeyboardStart, TheKeyboardStartsAtTheFirstAnswer) {
    const struct {
        ScreenId screen;
        const char* start;
    } rows[] = {
        {ScreenId::frmBotSplash, "cmdNext"},  {ScreenId::frmRank, "optSpecies"},
        {ScreenId::frmPubTime, "txtPubTime"}, {ScreenId::frmConserve, "Option3"},
        {ScreenId::frmPub, "chk1"},           {ScreenId::frmRelOrder, "cmdYes"},
        {ScreenId::frmInvalid, "cmdNewName"}, {ScreenId::frmTypeNotes, "cmdCancel"},
    };
    for (const auto& row : rows) {
        Harness h;
        const Screen& screen = inLook(h, row.screen, 5, 1980);
        EXPECT_EQ(nameAt(screen, toldScreen(screen).keyboardStart), row.start) << screen.name();
    }
    // An option chosen before is where the keyboard enters its group.
    Harness h;
    Screen& rank = h.context.screen(ScreenId::frmRank);
    rank.activate();
    rank.select("optFamily");
    rank.control("lblNote").visible = true;  // as choosing Family shows it
    EXPECT_EQ(nameAt(rank, toldScreen(rank).keyboardStart), "optFamily");
    // The Family note that came up is told by the option that brought it.
    const ToldScreen told = toldScreen(rank);
    EXPECT_EQ(nameAt(rank, told.controls[indexOf(rank, "lblNote")].controlledBy), "optFamily");
    // A box that came up in a group of its own is told by the option that brought it.
    Screen& parts = h.context.screen(ScreenId::frmDescrPiecemeal);
    parts.activate();
    parts.select("opt2");
    for (const char* up : {"sha1", "chk1", "lbl1"}) parts.control(up).visible = true;
    const ToldScreen toldParts = toldScreen(parts);
    EXPECT_EQ(nameAt(parts, toldParts.keyboardStart), "opt2");
    EXPECT_EQ(toldParts.controls[indexOf(parts, "opt2")].description,
              "and completed by a full and direct reference to all the parts.");
}

// What stood after the keyboard's start when the keyboard came to the screen stays with
// that control while the user moves through an option group; what came up since is told
// by the control where the keyboard is now.
TEST(ToldArrivalKept, ANoteIsNotToldAgainByEveryOptionTheArrowsReach) {
    Harness h;
    Screen& conserve = h.context.screen(ScreenId::frmConserve);
    conserve.activate();
    const ToldScreen arrival = toldScreen(conserve);
    const std::string note = "If in doubt look it up in Appendix to Code.";
    EXPECT_EQ(arrival.controls[indexOf(conserve, "Option3")].description.find(note), 0u);
    for (const char* option : {"Option1", "Option2"}) {
        conserve.select(option);
        const ToldScreen told = toldScreen(conserve, arrival);
        EXPECT_EQ(nameAt(conserve, told.keyboardStart), option);
        EXPECT_EQ(told.controls[indexOf(conserve, option)].description, "") << option;
        EXPECT_EQ(told.controls[indexOf(conserve, "Option3")].description.find(note), 0u);
        EXPECT_EQ(nameAt(conserve, told.controls[indexOf(conserve, "lblInfo2")].controlledBy),
                  "Option3");
    }
    // Without the arrival, the note goes with the selection, as on a first showing.
    EXPECT_EQ(toldScreen(conserve).controls[indexOf(conserve, "Option2")].description.find(note),
              0u);
    Screen& rank = h.context.screen(ScreenId::frmRank);
    rank.activate();
    const ToldScreen onArrival = toldScreen(rank);
    rank.select("optFamily");
    rank.control("lblNote").visible = true;  // as choosing Family shows it
    const ToldScreen told = toldScreen(rank, onArrival);
    EXPECT_EQ(told.controls[indexOf(rank, "optFamily")].description,
              "Note: the Natural Order of early Authors is taken to mean Family");
}

// The reading order: the top row, the body in the record's order, the answers, the foot,
// the band; a hidden control, or one in a hidden container, is not there.
TEST(ToldReadingOrder, TheWindowIsReadFromTheTopRowToTheBand) {
    Harness h;
    const Screen& screen = inLook(h, ScreenId::frmPubTime, 5, 1980);
    const ToldScreen told = toldScreen(screen);
    std::vector<std::string> order;
    for (const std::size_t i : told.readingOrder) order.push_back(screen.controls()[i].name);
    EXPECT_EQ(order, (std::vector<std::string>{"cmdBack", "Shape1", "lblInfo", "txtPubTime",
                                               "cmdNext", "lblArt"}));
    const Screen& rank = inLook(h, ScreenId::frmRank, 5, 1980);
    const ToldScreen toldRank = toldScreen(rank);
    EXPECT_FALSE(toldRank.controls[indexOf(rank, "lblNote")].shows);
    EXPECT_EQ(std::count(toldRank.readingOrder.begin(), toldRank.readingOrder.end(),
                         indexOf(rank, "lblNote")),
              0);
    // A control in a hidden container does not show, whatever its own state.
    const std::vector<Control> controls = {hidden(panel("sha1")),
                                           in("sha1", label("lbl1", "In the panel.")),
                                           label("lbl2", "Outside it.")};
    const ToldScreen fixture = toldScreen(ScreenKind::Question, controls);
    EXPECT_FALSE(fixture.controls[1].shows);
    EXPECT_TRUE(fixture.controls[2].shows);
    EXPECT_EQ(fixture.readingOrder, (std::vector<std::size_t>{2}));
}

}  // namespace
}  // namespace brelin::test
