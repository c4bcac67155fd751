#pragma once

// The record of a check: the road the current name has taken, question by question, to its
// verdict, kept so that a verdict can hand it to the user as text. It is kept in memory only,
// like everything else, and only the showing step feeds it: every screen passes through
// Host::showModal and Host::hide, and every button through Screen::press. What it records is
// read from the screen records as they stand, so it says what the screens said.
//
// The road starts afresh at the rank screen (a new name), loses the questions when the year
// screen is shown again, and is cut back to a question whenever that question is shown again
// (Back, or a verdict's Back asking it once more). Help and notes screens, refused years and
// their messages never reach it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screen_id.h"

namespace brelin {

class Context;
class Screen;
struct ChecklistState;

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The local calendar date, read now.
CalendarDate systemDate();

// One question on the road, in the screen's own words.
struct RoadStep {
    ScreenId screen = ScreenId::frmBotSplash;
    std::string question;
    std::string answer;
    std::string reference;  // the articles the step named for the question; may be empty
};

// A page of HTML with a paragraph for each text, the texts' own characters escaped.
std::string htmlParagraphs(const std::vector<std::string>& texts);

class CheckRecord {
  public:
    // The articles the flow names for the question it shows next (none: null).
    void nameReference(const char* articleRef);
    // A screen has been shown and its activation has run.
    void shown(const Screen& screen, const Context& context);
    // A button of a shown screen is pressed, before its handler runs.
    void pressed(const Screen& screen, std::string_view controlName);
    // A shown screen hides.
    void hiding(const Screen& screen, const ChecklistState& state);

    const std::string& kindOfName() const { return kind_; }
    int year() const { return year_; }
    const std::vector<RoadStep>& steps() const { return steps_; }
    bool reachedVerdict() const { return !verdict_.empty(); }

    // The record's entries, unwrapped: a header, one a question in order ("question —
    // answer (Art. reference)"), then the verdict's title, notes and reference.
    std::vector<std::string> entries() const;
    // The record as plain text: the entries, each on a line of its own, as long as it is:
    // whatever it is pasted into wraps it to its own width, and a break of ours would stay
    // there, in the middle of a question or a reference.
    std::string text() const;
    // The record as HTML: a paragraph an entry, for what keeps a pasted text's paragraphs.
    std::string html() const;

  private:
    void commitAnswer(const Screen& question);
    void cutBackTo(ScreenId id);

    std::string kind_;  // the rank screen's caption for the kind of name
    int year_ = 0;      // 0: no year taken yet
    std::vector<RoadStep> steps_;
    std::vector<std::string> verdict_;  // its title, notes and reference, a line each
    CalendarDate date_;                 // the day the verdict was reached
    std::string namedReference_;
    // The question being answered: its reference and the caption of the button last pressed.
    const Screen* asking_ = nullptr;
    std::string askingReference_;
    std::string pressedCaption_;
};

}  // namespace brelin
