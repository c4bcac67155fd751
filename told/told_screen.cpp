#include "told_screen.h"

#include <algorithm>

namespace brelin {

namespace {

bool isBox(const Control& c) {
    return c.type == ControlType::CheckBox || c.type == ControlType::Option;
}

bool isContainer(const Control& c) {
    return c.type == ControlType::Panel || c.type == ControlType::Line;
}

// The row a reader reads a control in: the top row (the hint, then the corner button), the
// body in the record's order, the answer buttons, the small print, the band.
int rowOf(const Control& c) {
    switch (c.place) {
        case Place::Hint:
            return 0;
        case Place::Corner:
            return 1;
        case Place::Flow:
            return 2;
        case Place::Row:
            return 3;
        case Place::Foot:
            return 4;
        case Place::Band:
            return 5;
    }
    return 2;
}

// A full stop, question or exclamation mark ends a sentence; anything else, a colon among
// them, leads on to the text after it.
bool endsSentence(const std::string& words) {
    const auto last = words.find_last_not_of(' ');
    return last != std::string::npos &&
           std::string_view(".?!").find(words[last]) != std::string::npos;
}

void join(std::string& to, const std::string& words) {
    if (words.empty()) return;
    if (!to.empty()) to += ' ';
    to += words;
}

class Teller {
  public:
    Teller(ScreenKind kind, const std::vector<Control>& controls)
        : kind_(kind), controls_(controls), n_(controls.size()) {}
    ToldScreen tell();

  private:
    const Control* find(const std::string& name) const;
    bool shows(std::size_t i) const;
    bool isText(std::size_t i) const;
    void kindsAndNames();
    void nameTextBox(std::size_t i);
    void order();
    void sentences();
    void notesUnderBoxes();
    void findKeyboardStart();
    void tellAfterKeyboardStart();
    void describe(std::size_t control, std::size_t text);

    ScreenKind kind_;
    const std::vector<Control>& controls_;
    std::size_t n_;
    ToldScreen told_;
};

const Control* Teller::find(const std::string& name) const {
    for (const Control& c : controls_)
        if (c.name == name) return &c;
    return nullptr;
}

// Shown, and so are the containers it stands in. Buttons and the texts of the top row and
// the foot stand outside every container, whatever the record names.
bool Teller::shows(std::size_t i) const {
    const Control& c = controls_[i];
    if (!c.visible) return false;
    if (c.type == ControlType::Button || c.place == Place::Hint || c.place == Place::Foot)
        return true;
    for (const Control* in = find(c.container); in; in = find(in->container))
        if (!in->visible) return false;
    return true;
}

// A plain text of the screen: not a box's caption, nor the caption of a text box.
bool Teller::isText(std::size_t i) const {
    const ToldControl& t = told_.controls[i];
    return t.kind == ToldKind::Text && !t.labelFor;
}

ToldScreen Teller::tell() {
    told_.controls.assign(n_, {});
    kindsAndNames();
    order();
    sentences();
    notesUnderBoxes();
    findKeyboardStart();
    tellAfterKeyboardStart();
    for (std::size_t i = 0; i < n_; ++i) {
        ToldControl& t = told_.controls[i];
        // A text's name is its sentence, whole; one that is part of another keeps its own
        // words for a host that tells them apart.
        if (t.kind == ToldKind::Text && t.name.empty()) t.name = spokenText(controls_[i]);
    }
    return told_;
}

// Every control but a plain text is told by its caption, or the name the record gives it.
void Teller::kindsAndNames() {
    for (std::size_t i = 0; i < n_; ++i) {
        const Control& c = controls_[i];
        ToldControl& t = told_.controls[i];
        t.shows = shows(i);
        t.unavailable = !c.enabled;
        switch (c.type) {
            case ControlType::Label:
                if (!c.captionOf.empty()) {
                    // Told once, as the box's name: told as well, a caption is read twice
                    // and taken for the name of the box's group.
                    t.kind = ToldKind::BoxCaption;
                    t.name = spokenText(c);
                    t.hiddenFromTree = true;
                } else if (!c.referenceBox.empty()) {
                    // With the box's text after it, so that a verdict's summary says its
                    // reference.
                    t.kind = ToldKind::ReferenceCaption;
                    t.name = spokenText(c);
                    const Control* box = find(c.referenceBox);
                    if (box && !box->caption.empty()) t.name += ' ' + box->caption;
                }
                break;
            case ControlType::CheckBox:
            case ControlType::Option:
                t.kind = ToldKind::Box;
                t.name = spokenText(c);
                break;
            case ControlType::Button:
                t.kind = ToldKind::Button;
                t.name = spokenText(c);
                break;
            case ControlType::Frame:
                t.kind = ToldKind::Frame;
                t.name = spokenText(c);
                break;
            case ControlType::TextBox:
                t.kind = ToldKind::TextBox;
                // A verdict's reference is there to be read, not typed over.
                t.selectsTextOnEntry = kind_ != ScreenKind::Verdict;
                nameTextBox(i);
                break;
            case ControlType::Panel:
            case ControlType::Line:
                t.kind = ToldKind::Container;
                break;
        }
    }
}

// A text box is named after the label before it, the question it answers, which labels it.
void Teller::nameTextBox(std::size_t i) {
    ToldControl& t = told_.controls[i];
    if (!controls_[i].accessibleName.empty()) {
        t.name = spokenText(controls_[i]);
        return;
    }
    for (std::size_t j = i; j-- > 0;) {
        if (controls_[j].type != ControlType::Label) continue;
        t.name = spokenText(controls_[j]);
        t.labelledBy = j;
        told_.controls[j].labelFor = i;
        return;
    }
}

// What stands on the window now, in reading order; a box's caption goes with its box.
void Teller::order() {
    for (std::size_t i = 0; i < n_; ++i)
        if (told_.controls[i].shows && told_.controls[i].kind != ToldKind::BoxCaption)
            told_.readingOrder.push_back(i);
    std::stable_sort(
        told_.readingOrder.begin(), told_.readingOrder.end(),
        [&](std::size_t a, std::size_t b) { return rowOf(controls_[a]) < rowOf(controls_[b]); });
}

// A sentence split over labels is told whole by its first label: a text continues the text
// right before it in its row when that does not end a sentence. A screen reader reads a
// window's labels one by one and leaves out short ones as captions, so a sentence told in
// pieces is heard cut.
void Teller::sentences() {
    std::optional<std::size_t> before;  // containers left out: they draw no text
    for (const std::size_t i : told_.readingOrder) {
        if (isContainer(controls_[i])) continue;
        const std::optional<std::size_t> last = before;
        before = i;
        if (!isText(i)) continue;
        ToldControl& t = told_.controls[i];
        const std::string words = spokenText(controls_[i]);
        if (words.empty()) continue;
        if (last && isText(*last) && !told_.controls[*last].name.empty() &&
            rowOf(controls_[*last]) == rowOf(controls_[i]) &&
            !endsSentence(spokenText(controls_[*last]))) {
            const std::size_t head = told_.controls[*last].partOf.value_or(*last);
            join(told_.controls[head].name, words);
            told_.controls[head].finishedBy.push_back(i);
            t.name = words;
            t.partOf = head;
            t.hiddenFromTree = true;
            continue;
        }
        t.name = words;
    }
}

void Teller::describe(std::size_t control, std::size_t text) {
    ToldControl& t = told_.controls[text];
    t.controlledBy = control;
    join(told_.controls[control].description, t.name);
    told_.controls[control].describedBy.push_back(text);
}

// A note right under a box, in the same group, is told as the box's description: heard
// with the box it belongs to.
void Teller::notesUnderBoxes() {
    const auto& order = told_.readingOrder;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t b = order[k];
        if (!isBox(controls_[b])) continue;
        for (std::size_t m = k + 1; m < order.size(); ++m) {
            const std::size_t i = order[m];
            const ToldControl& t = told_.controls[i];
            if (t.partOf) continue;
            if (!isText(i) || t.name.empty() || controls_[i].container != controls_[b].container)
                break;
            describe(b, i);
        }
    }
}

// Where the keyboard starts: the first control of the body that takes the keyboard, else
// the first answer button, never Back, so that Enter cannot go back by accident; on a
// verdict, whose reference is there to be read, the first button on the band. In a group
// of options, its selected option, else its first available one.
void Teller::findKeyboardStart() {
    std::optional<std::size_t> first;
    for (const Place place : {Place::Flow, Place::Row, Place::Band}) {
        if (kind_ == ScreenKind::Verdict && place != Place::Band) continue;
        for (std::size_t i = 0; i < n_ && !first; ++i) {
            const Control& c = controls_[i];
            const bool takesKeys =
                isBox(c) || c.type == ControlType::TextBox || c.type == ControlType::Button;
            const bool inPlace = c.type == ControlType::Button
                                     ? c.place == place
                                     : place == Place::Flow && c.place == Place::Flow;
            if (takesKeys && inPlace) first = i;
        }
    }
    if (first && controls_[*first].type == ControlType::Option) {
        const std::string& group = controls_[*first].container;
        std::optional<std::size_t> selected, available;
        for (std::size_t i = 0; i < n_; ++i) {
            const Control& c = controls_[i];
            if (c.type != ControlType::Option || c.container != group) continue;
            if (!c.enabled || !told_.controls[i].shows) continue;
            if (!available) available = i;
            if (c.checked && !selected) selected = i;
        }
        first = selected ? selected : available;
    }
    if (first && told_.controls[*first].shows) told_.keyboardStart = first;
}

// Whatever follows the control where the keyboard starts (notes under the answers, a
// reference at the foot, a text or box that came up when an option was chosen) is told as
// its description, after it: a screen reader reads no text of the window after the focused
// control, and these would go unheard.
void Teller::tellAfterKeyboardStart() {
    if (!told_.keyboardStart) return;
    const std::size_t e = *told_.keyboardStart;
    const auto& order = told_.readingOrder;
    const auto at = std::find(order.begin(), order.end(), e);
    if (at == order.end()) return;
    const Control& from = controls_[e];
    for (auto it = at + 1; it != order.end(); ++it) {
        const std::size_t i = *it;
        const Control& c = controls_[i];
        const ToldControl& t = told_.controls[i];
        if (isText(i) && !t.partOf && !t.controlledBy && !t.name.empty()) {
            describe(e, i);
        } else if (c.type == ControlType::Frame && c.name != from.container) {
            join(told_.controls[e].description, t.name);
        } else if (isBox(c) && c.container != from.container) {
            // A box in a group of its own further down, as one that came up when an option
            // was chosen.
            join(told_.controls[e].description, t.name);
        }
    }
}

}  // namespace

ToldScreen toldScreen(ScreenKind kind, const std::vector<Control>& controls) {
    return Teller(kind, controls).tell();
}

ToldScreen toldScreen(const Screen& screen) {
    return toldScreen(screen.kind(), screen.controls());
}

std::string heardOnArrival(const ToldScreen& told, const std::vector<Control>& controls) {
    std::string heard;
    auto countWords = [](const std::string& s) {
        int n = 0;
        bool in = false;
        for (const char c : s) {
            if (c != ' ' && !in) ++n;
            in = c != ' ';
        }
        return n;
    };
    for (const std::size_t i : told.readingOrder) {
        const ToldControl& t = told.controls[i];
        const bool text = t.kind == ToldKind::Text || t.kind == ToldKind::ReferenceCaption;
        const bool related = t.labelFor || t.controlledBy;
        if (text && !t.hiddenFromTree && !related && countWords(t.name) >= 3) join(heard, t.name);
    }
    if (!told.keyboardStart) return heard;
    const std::size_t e = *told.keyboardStart;
    std::vector<std::string> frames;
    for (std::string in = controls[e].container; !in.empty();) {
        std::size_t k = 0;
        while (k < controls.size() && controls[k].name != in) ++k;
        if (k == controls.size()) break;
        if (controls[k].type == ControlType::Frame && !told.controls[k].name.empty())
            frames.insert(frames.begin(), told.controls[k].name);
        in = controls[k].container;
    }
    for (const std::string& f : frames) join(heard, f);
    join(heard, told.controls[e].name);
    join(heard, told.controls[e].description);
    return heard;
}

}  // namespace brelin
