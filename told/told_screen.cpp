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

// A full stop, question or exclamation mark ends a sentence.
bool endsSentence(const std::string& words) {
    return !words.empty() && std::string_view(".?!").find(words.back()) != std::string::npos;
}

// Where a screen reader's speech pauses: after a sentence, a colon, a semicolon, a comma.
bool endsWithPause(const std::string& words) {
    return !words.empty() && std::string_view(".?!:;,").find(words.back()) != std::string::npos;
}

// Whether a text goes on with the one before it, which ends without a full stop: after a
// colon, or into words that begin in lower case or with a digit. Words
// that begin with a capital start a line of their own: a heading, a title, the next item
// of a list.
bool goesOn(const std::string& before, const std::string& next) {
    if (!before.empty() && before.back() == ':') return true;
    for (const char c : next) {
        if (c >= 'a' && c <= 'z') return true;
        if (c >= '0' && c <= '9') return true;
        if (c >= 'A' && c <= 'Z') return false;
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return false;
}

// A label's words as a review of the window reads them: a line where the screen starts one,
// each line's blanks run together, none at either end. Said, the lines run on as one.
std::string reviewWords(const Control& c) {
    if (!c.accessibleName.empty()) return c.accessibleName;
    const std::string shown = displayText(withoutAccessKey(c.caption));
    std::string out;
    char blank = 0;  // the blank to put before the next word: ' ', '\n' or none
    for (const char ch : shown) {
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f') {
            if (!out.empty() && blank != '\n') blank = ch == '\n' ? '\n' : ' ';
            continue;
        }
        if (blank) out += blank;
        blank = 0;
        out += ch;
    }
    return out;
}

void join(std::string& to, const std::string& words, char blank = ' ') {
    if (words.empty()) return;
    if (!to.empty()) to += blank;
    to += words;
}

class Teller {
  public:
    Teller(ScreenKind kind, const std::vector<Control>& controls, const ToldScreen* onArrival)
        : kind_(kind),
          controls_(controls),
          n_(controls.size()),
          onArrival_(onArrival && onArrival->controls.size() == n_ ? onArrival : nullptr) {}
    ToldScreen tell();

  private:
    const Control* find(const std::string& name) const;
    bool shows(std::size_t i) const;
    bool isText(std::size_t i) const;
    void kindsAndNames();
    void nameTextBox(std::size_t i);
    void order();
    void sentences();
    void pauses();
    void notesUnderBoxes();
    void findKeyboardStart();
    void tellAfterKeyboardStart();
    std::size_t tellerOf(std::size_t i, std::size_t start) const;
    void tellNotesOfTheGroup(std::size_t start);
    void describe(std::size_t control, std::size_t text);

    ScreenKind kind_;
    const std::vector<Control>& controls_;
    std::size_t n_;
    const ToldScreen* onArrival_;  // the screen as the keyboard came to it, where known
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
    pauses();
    notesUnderBoxes();
    findKeyboardStart();
    tellAfterKeyboardStart();
    for (std::size_t i = 0; i < n_; ++i) {
        ToldControl& t = told_.controls[i];
        // A text's name is its sentence, whole; one that is part of another keeps its own
        // words for a host that tells them apart.
        if (t.kind != ToldKind::Text) continue;
        if (t.name.empty()) t.name = spokenText(controls_[i]);
        if (t.text.empty()) t.text = reviewWords(controls_[i]);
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
                // Its title told as a text of the window, the frame a group with no name: a
                // screen reader says a named group's role word after its name, before each
                // control it enters, which would split the frame's question.
                t.kind = ToldKind::Frame;
                t.text = spokenText(c);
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
        // Told once, as the box's name: told as well, review reads the question twice, as
        // the text and as the empty box.
        if (told_.controls[j].kind == ToldKind::Text) told_.controls[j].hiddenFromTree = true;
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
// pieces is heard cut, and a heading alone goes unheard. Where the text does not go on
// with the one before (a heading, a title, the next line of a list), the two are said with
// a pause between them and reviewed as two lines: told in one breath, they run together.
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
        t.text = reviewWords(controls_[i]);
        const std::string lastWords = last ? spokenText(controls_[*last]) : std::string();
        if (last && isText(*last) && !told_.controls[*last].name.empty() &&
            rowOf(controls_[*last]) == rowOf(controls_[i]) && !endsSentence(lastWords)) {
            const std::size_t head = told_.controls[*last].partOf.value_or(*last);
            ToldControl& sentence = told_.controls[head];
            if (!goesOn(lastWords, words) && !endsWithPause(lastWords)) sentence.name += '.';
            join(sentence.name, words);
            join(sentence.text, t.text, '\n');
            sentence.finishedBy.push_back(i);
            t.name = words;
            t.partOf = head;
            t.hiddenFromTree = true;
            continue;
        }
        t.name = words;
    }
}

// A text with no closing stop, read before another text or a frame's title, is said with a
// full stop after it, as a screen reader marks a pause itself: arriving at a window, it
// reads the window's texts one after another, whatever controls stand between them, and
// the two would run together. Its text for review stays as drawn.
void Teller::pauses() {
    std::optional<std::size_t> before;
    for (const std::size_t i : told_.readingOrder) {
        const ToldControl& t = told_.controls[i];
        const bool title = t.kind == ToldKind::Frame && !t.text.empty();
        const bool text = isText(i) && !t.partOf && !t.name.empty();  // a part ends its sentence
        if (!title && !text) continue;
        if (before && !endsWithPause(told_.controls[*before].name))
            told_.controls[*before].name += '.';
        before = text ? std::optional<std::size_t>(i) : std::nullopt;
    }
}

void Teller::describe(std::size_t control, std::size_t text) {
    ToldControl& t = told_.controls[text];
    t.controlledBy = control;
    join(told_.controls[control].description, t.kind == ToldKind::Frame ? t.text : t.name);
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
    tellNotesOfTheGroup(e);
    const Control& from = controls_[e];
    for (auto it = at + 1; it != order.end(); ++it) {
        const std::size_t i = *it;
        const Control& c = controls_[i];
        const ToldControl& t = told_.controls[i];
        if (isText(i) && !t.partOf && !t.controlledBy && !t.name.empty()) {
            describe(tellerOf(i, e), i);
        } else if (c.type == ControlType::Frame && c.name != from.container && !t.text.empty()) {
            describe(tellerOf(i, e), i);
        } else if (isBox(c) && c.container != from.container) {
            // A box in a group of its own further down, as one that came up when an option
            // was chosen.
            join(told_.controls[tellerOf(i, e)].description, t.name);
        }
    }
}

// Who tells what follows the keyboard's start: what stood there when the keyboard came to
// the screen stays with the control it started at, so that moving through an option group
// does not say it again at every arrow key; what came up since is told by the control
// where the keyboard is now, which brought it.
std::size_t Teller::tellerOf(std::size_t i, std::size_t start) const {
    if (!onArrival_ || !onArrival_->keyboardStart) return start;
    const std::size_t arrival = *onArrival_->keyboardStart;
    if (!told_.controls[arrival].shows || !onArrival_->controls[i].shows) return start;
    return arrival;
}

// The other options of the keyboard start's group that carry notes are told after it, each
// with its notes: heard only from the option itself, a note would be heard only by choosing
// that option.
void Teller::tellNotesOfTheGroup(std::size_t start) {
    const Control& from = controls_[start];
    if (from.type != ControlType::Option) return;
    for (std::size_t o = 0; o < n_; ++o) {
        const Control& c = controls_[o];
        const ToldControl& option = told_.controls[o];
        if (o == start || c.type != ControlType::Option || c.container != from.container ||
            !option.shows || option.description.empty())
            continue;
        const std::size_t teller = tellerOf(o, start);
        if (teller == o) continue;
        join(told_.controls[teller].description, option.name + ' ' + option.description);
    }
}

}  // namespace

ToldScreen toldScreen(ScreenKind kind, const std::vector<Control>& controls) {
    return Teller(kind, controls, nullptr).tell();
}

ToldScreen toldScreen(const Screen& screen) {
    return toldScreen(screen.kind(), screen.controls());
}

ToldScreen toldScreen(ScreenKind kind, const std::vector<Control>& controls,
                      const ToldScreen& onArrival) {
    return Teller(kind, controls, &onArrival).tell();
}

ToldScreen toldScreen(const Screen& screen, const ToldScreen& onArrival) {
    return toldScreen(screen.kind(), screen.controls(), onArrival);
}

std::vector<std::size_t> arrivalTexts(const ToldScreen& told) {
    auto countWords = [](const std::string& s) {
        int n = 0;
        bool in = false;
        for (const char c : s) {
            if (c != ' ' && !in) ++n;
            in = c != ' ';
        }
        return n;
    };
    std::vector<std::size_t> texts;
    for (const std::size_t i : told.readingOrder) {
        const ToldControl& t = told.controls[i];
        const bool frame = t.kind == ToldKind::Frame;
        const bool text = frame || t.kind == ToldKind::Text || t.kind == ToldKind::ReferenceCaption;
        const bool related = t.labelFor || t.controlledBy;
        const std::string& words = frame ? t.text : t.name;
        if (text && !t.hiddenFromTree && !related && countWords(words) >= 3) texts.push_back(i);
    }
    return texts;
}

std::string heardOnArrival(const ToldScreen& told, const std::vector<Control>& controls) {
    std::string heard;
    for (const std::size_t i : arrivalTexts(told)) {
        const ToldControl& t = told.controls[i];
        join(heard, t.kind == ToldKind::Frame ? t.text : t.name);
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
