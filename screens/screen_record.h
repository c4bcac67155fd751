#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "articles.h"
#include "screen.h"

namespace brelin {

// Texts and visibility that a screen composes at activation from the state, where its
// rules make them depend on it.
using Compose = void (*)(Screen& screen, ChecklistState& state);

// A button that opens a help or notes screen over its own.
struct NotesButton {
    std::string button;
    ScreenId notes;
};

// What a screen does at once when one of its options is selected, before any answer.
struct Reaction {
    std::string control;
    void (*run)(Screen& screen);
};

// A question or a help screen as data: its window, its controls in drawing order, its
// answers in the order its rules give, its notes buttons, and what it composes at
// activation. Back on a question and Cancel on a help screen do what every screen of the
// kind does.
struct ScreenRecord {
    explicit ScreenRecord(ScreenId id, ScreenKind kind = ScreenKind::Question);

    Control& add(Control control);
    Control& control(std::string_view name);

    ScreenId id;
    ScreenKind kind;
    std::string caption;  // empty: the screen's name
    std::optional<Rgb> band;
    std::optional<Rgb> bandOutline;
    Border border = Border::Fixed;
    Placement placement = Placement::Centred;
    int width = 460;
    int left = 120, top = 120;
    Outcome startWord = Outcome::none;  // the slot before the first answer
    std::vector<Control> controls;
    std::vector<AnswerRule> answers;
    std::vector<NotesButton> notes;
    std::vector<Reaction> reactions;
    Compose compose = nullptr;
};

// The buttons of a plain Yes/No question, after its texts: Yes and No in the answer row, Back
// in the corner.
void addYesNoBack(ScreenRecord& r);

// The one screen class of the question and help families.
class RecordScreen : public Screen {
  public:
    RecordScreen(Context& context, ScreenRecord record);
    void activate() override;

  private:
    Compose compose_;
};

}  // namespace brelin
