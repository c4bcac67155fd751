#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checklist_state.h"
#include "outcome.h"
#include "screen_id.h"

namespace brelin {

class Context;
class Host;
class Screen;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colour {
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb cyan{0, 255, 255};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb paleYellow{255, 255, 128};
}  // namespace colour

enum class Face : std::uint8_t { Arial, BookmanOldStyle, System, MsSansSerif };

struct Font {
    Face face = Face::Arial;
    double points = 9.0;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class ControlType : std::uint8_t {
    Label,     // word-wrapped text
    CheckBox,  // tick box with its caption
    Option,    // option button; options with the same container form one group
    TextBox,   // single-line text box
    Button,    // command button; the caption carries its '&' access-key mark
    Panel,     // white filled rectangle or coloured box holding other controls
    Frame,     // titled frame holding other controls
    Line,      // invisible row that puts its controls side by side
};

// Where a command button stands.
enum class Place : std::uint8_t {
    Flow,    // in the body, in declaration order (every control that is not a button)
    Corner,  // small button touching the top right corner (Back)
    Row,     // the row of answer buttons near the foot
    Band,    // on the coloured band across the foot
    Hint,    // small text at the top right, level with the corner button
    Foot,    // small text below the answer buttons, at the left
};

enum class Align : std::uint8_t { Left, Centre, Right };

// One control of a screen: plain values that the host draws and the handlers change.
struct Control {
    std::string name;
    ControlType type = ControlType::Label;
    std::string caption;
    std::string container;  // name of the Panel, Frame or Line it stands in; empty: the window
    Place place = Place::Flow;
    bool visible = true;
    bool enabled = true;
    bool checked = false;  // tick of a check box, selection of an option
    Font font;
    std::optional<Rgb> background;  // none: drawn straight on what is behind it
    Rgb foreground = colour::black;
    Align align = Align::Left;
    int indent = 0;           // extra left margin in pixels at 96 dpi
    int columns = 1;          // containers: options and boxes fill the columns top to bottom
    bool keepsSpace = false;  // a hidden label still takes its room
    bool framed = true;       // text boxes: drawn with a border
    bool large = false;       // buttons: larger than the usual answer buttons
    bool joinsAbove = false;  // labels: directly below the control before, reading as one text
    int narrowWidth = 0;  // labels: the width of a narrow label, pixels at 96 dpi; 0: full width
    int spaceAbove = 0;   // labels: room above the text, pixels at 96 dpi, while it is shown
    std::string accessibleName;  // empty: the caption
    // Labels: the tick box or option, with no caption of its own, whose caption this label is;
    // the box, which comes before it in the record, is named by the label's words.
    std::string captionOf;
    // Labels: the text box beside it whose text (a verdict's reference) is told after its own.
    std::string referenceBox;
    std::function<void()> action;  // button pressed, or box ticked / option selected by the user
};

enum class ScreenKind : std::uint8_t { Title, Opening, Question, Verdict, Help };
enum class Border : std::uint8_t { Fixed, Resizable };
enum class Placement : std::uint8_t { Centred, SystemDefault, Fixed };

// What an answer writes into the state besides its word and its reference.
enum class StateChange : std::uint8_t {
    None,
    RankMisplaced,  // the Incorrect verdict shows its rank note
    RankInPlace,
    Superfluous,  // the Incorrect verdict shows its superfluity note
};

// A fact beyond the answering control that decides which of the control's answers is given
// (the kind of name, the year, the other controls): a plain function, so that the answers
// stay a table.
using AnswerCondition = bool (*)(const Screen& screen, const ChecklistState& state);

// Whether the question hides before its verdict shows, or stays up beneath the verdict and
// hides once it has closed.
enum class VerdictOver : std::uint8_t { HiddenQuestion, ShownQuestion };

// One answer of a screen, as its rules give it. The answer is given by pressing its control
// when that is a button; a tick box or option answers when it is ticked or selected as the
// screen's answering button is pressed. Of a screen's answers the first that is given, and
// whose condition holds, is carried out: its word is stored, the state changed, the
// reference set, the screen hidden and the verdict shown, in that order.
struct AnswerRule {
    std::string control;
    Outcome word = Outcome::none;  // none: the answer leaves no word
    std::optional<ScreenId> verdict = std::nullopt;
    const char* reference = nullptr;  // none: the reference the stage set stands
    StateChange change = StateChange::None;
    AnswerCondition when = nullptr;  // none: always
    VerdictOver over = VerdictOver::HiddenQuestion;
};
// A screen: a record of texts and controls plus the handlers that its rules give.
// One instance lives for the whole process; it is created at its first showing.
class Screen {
  public:
    Screen(Context& context, ScreenId id, ScreenKind kind);
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    ScreenId id() const { return id_; }
    std::string_view name() const { return screenName(id_); }
    ScreenKind kind() const { return kind_; }

    // Run by the host each time the screen is shown, and again when a help or notes
    // screen that it opened closes. Question, opening and verdict screens set
    // NavResult to Forward first; derived screens then recompose their texts.
    virtual void activate();

    // What the host calls when the user acts on a control.
    void press(std::string_view controlName);
    void setChecked(std::string_view controlName, bool checked);
    void setText(std::string_view controlName, std::string text);

    Control& control(std::string_view controlName);
    const Control& control(std::string_view controlName) const;
    Control* find(std::string_view controlName);
    const Control* find(std::string_view controlName) const;
    std::vector<Control>& controls() { return controls_; }
    const std::vector<Control>& controls() const { return controls_; }

    // The screen's answers in the order its rules give.
    const std::vector<AnswerRule>& answerRules() const { return answers_; }
    // Carries out one answer: the one piece of code behind every declared answer.
    void carryOut(const AnswerRule& answer);

    // Selects an option and clears the other options of its group.
    void select(std::string_view optionName);

    bool shown() const { return shown_; }

    // The control that should take the keyboard focus; the host takes the request.
    std::string takeFocusRequest();

    std::string caption;  // window title
    Rgb background = colour::cyan;
    std::optional<Rgb> band;         // coloured band across the foot
    std::optional<Rgb> bandOutline;  // a line drawn round the band, where it has one
    Border border = Border::Fixed;
    Placement placement = Placement::Centred;
    int width = 460;            // pixels at 96 dpi; the height follows the texts
    int left = 120, top = 120;  // where a screen with a fixed placement opens
    Outcome ScreenOutcome;      // the outcome slot

  protected:
    ChecklistState& state();
    Host& host();
    Screen& screen(ScreenId other);
    // Hide this screen, then show another modally from inside the handler.
    void hideAndShow(ScreenId verdict);
    // An answer: the outcome word is stored, then the screen hides and, where the answer
    // opens one, its verdict is shown from inside the handler.
    void answer(Outcome word);
    void answer(Outcome word, ScreenId verdict);
    void hideSelf();
    void back();  // Back on a question or opening screen
    void requestFocus(std::string controlName) { focusRequest_ = std::move(controlName); }

    Control& add(Control control);
    Control& add(Control control, std::function<void()> action);
    // Declares the screen's answers and binds the buttons that give them; called once its
    // controls are in place.
    void declareAnswers(std::vector<AnswerRule> answers);
    // A help or notes button: it opens its screen over this one.
    void opensNotes(std::string_view button, ScreenId notes);

    Context& context_;

  private:
    friend class Host;
    ScreenId id_;
    ScreenKind kind_;
    bool shown_ = false;
    std::string focusRequest_;
    std::vector<Control> controls_;
    std::vector<AnswerRule> answers_;

    void answerBy(std::string_view button);
};

// Builders for the controls, so that screen records read like their descriptions.
Font arial(double points = 9.0, bool bold = false);
Font arialBold(double points = 9.6);
Font systemBold(double points = 9.6);

Control label(std::string name, std::string caption, Font font = arial());
Control checkBox(std::string name, std::string caption, Font font = arial(9.6));
Control option(std::string name, std::string caption, Font font = arial(9.6));
Control textBox(std::string name, std::string text = {}, Font font = arial());
Control button(std::string name, std::string caption, Place place = Place::Row);
Control panel(std::string name, Rgb colour = colour::white);
Control frame(std::string name, std::string title, Font font = arialBold());
Control line(std::string name);

// Fluent tweaks applied to a built control.
Control in(std::string container, Control control);
Control onWhite(Control control);
Control on(Rgb colour, Control control);
Control hidden(Control control);

// How a label's stored text is laid out: an interior run of five or more blanks, kept in
// the texts to push the next words onto a new line of a narrow label, becomes a line
// break; leading blanks stay as an indent, unless there are twenty or more of them, which
// push the text onto the label's second line.
std::string displayText(std::string_view stored);

// A caption without its access-key mark ("&Yes", "E&xit"); "&&" stands for one '&'.
std::string withoutAccessKey(std::string_view caption);

// A text's runs of blanks and line breaks as single blanks, none at either end: the texts
// are stored as the screens lay them out, and in a line of text or speech a run reads as
// one blank.
std::string collapsedBlanks(std::string_view text);

// A control's words as a screen reader says them: the record's accessible name where it
// gives one, else its caption without the access-key mark, its blanks and line breaks run
// together into single blanks, none at either end. Every host says a control the same way.
std::string spokenText(const Control& control);

}  // namespace brelin
