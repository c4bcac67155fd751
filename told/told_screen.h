#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screen.h"

namespace brelin {

// What a screen tells a screen reader, worked out from its record and its state alone, so
// that every host tells every screen alike: a host draws the controls and applies this, and
// decides nothing of its own about names, sentences and notes.
//
// A screen reader that comes to a window reads its texts that belong to no control, then
// the control where the keyboard starts, the named groups it stands in and its
// description. The rules below tell each text once, whole and in reading order on that
// arrival.

// What stands for a control in the tree.
enum class ToldKind : std::uint8_t {
    Text,              // a label: a text of the screen, told by its words
    BoxCaption,        // a label that is a box's caption: the box says its words, once
    ReferenceCaption,  // the caption of a verdict's reference box, told with the box's text
    Box,               // a tick box or option button
    TextBox,
    Button,
    Frame,      // a titled frame: a group with no name, its title told as its text
    Container,  // a panel or line: a ground under other controls, with no name
};

// One control as it is told. Relations name other controls by their place in the record.
struct ToldControl {
    ToldKind kind = ToldKind::Text;
    std::string name;         // what the control is called; a text's words, as said
    std::string description;  // said after its name
    // For a text: its words as a review of the window reads them, a line where the screen
    // starts one; its name, what is said, runs the lines on and may add a pause.
    std::string text;
    // The label whose words name this control (a text box's question).
    std::optional<std::size_t> labelledBy;
    // For a label: the control its words name.
    std::optional<std::size_t> labelFor;
    // The labels whose words this control's description tells.
    std::vector<std::size_t> describedBy;
    // For a label: the control whose description tells its words.
    std::optional<std::size_t> controlledBy;
    // For a text: the labels that finish its sentence, in order, told as part of its name.
    std::vector<std::size_t> finishedBy;
    // For a text: the label whose sentence it finishes.
    std::optional<std::size_t> partOf;
    // Left out of what a screen reader reads: its words are told by another.
    bool hiddenFromTree = false;
    bool shows = false;        // stands on the window now, its containers shown
    bool unavailable = false;  // there, but cannot be used now
    // For a text box: whether coming to it by Tab selects its text; a text there to be
    // read, not typed over, is left unselected.
    bool selectsTextOnEntry = false;
};

// A screen as it is told.
struct ToldScreen {
    std::vector<ToldControl> controls;         // one a control, in the record's order
    std::vector<std::size_t> readingOrder;     // the controls that show, as a reader reads them
    std::optional<std::size_t> keyboardStart;  // where the keyboard starts on this showing
};

// The told screen of a screen's controls as they stand now (texts composed, shown, hidden,
// available or not, ticked or selected).
ToldScreen toldScreen(ScreenKind kind, const std::vector<Control>& controls);
ToldScreen toldScreen(const Screen& screen);

// The same, the keyboard having come to the screen as `onArrival` told it (at its showing,
// or as a help screen over it closed): what stood after the control where the keyboard
// started then stays that control's to tell, and only what came up since is told by the
// control where the keyboard is now. A host keeps the told screen of each arrival.
ToldScreen toldScreen(ScreenKind kind, const std::vector<Control>& controls,
                      const ToldScreen& onArrival);
ToldScreen toldScreen(const Screen& screen, const ToldScreen& onArrival);

// The texts a screen reader says on arriving at the told screen, before the control where
// the keyboard starts: those (frame titles among them) that belong to no control and have
// three words or more (shorter ones it leaves out, as captions of something), in reading
// order. A host tells these with its window: as its description, or after its caption in
// its name.
std::vector<std::size_t> arrivalTexts(const ToldScreen& told);

// What a screen reader says on arriving at the told screen: its arrival texts, then, at the
// control where the keyboard starts, the names of the groups it stands in, its name and its
// description; joined by blanks.
std::string heardOnArrival(const ToldScreen& told, const std::vector<Control>& controls);

}  // namespace brelin
