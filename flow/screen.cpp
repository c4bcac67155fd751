#include "screen.h"

#include <cstdlib>

#include "context.h"
#include "host.h"

namespace brelin {

Screen::Screen(Context& context, ScreenId id, ScreenKind kind)
    : caption(screenName(id)), context_(context), id_(id), kind_(kind) {
    if (kind == ScreenKind::Verdict || kind == ScreenKind::Help) background = colour::white;
}

void Screen::activate() {
    if (kind_ != ScreenKind::Title && kind_ != ScreenKind::Help) {
        state().NavResult = NavResult::Forward;
    }
}

void Screen::press(std::string_view controlName) {
    Control* c = find(controlName);
    if (!c || !shown_ || !c->visible || !c->enabled) return;
    host().record().pressed(*this, controlName);
    if (c->action) {
        // The handler may hide this screen and show others; copy it so that it outlives
        // any change to the controls it belongs to.
        auto action = c->action;
        action();
    }
}

void Screen::setChecked(std::string_view controlName, bool checked) {
    Control* c = find(controlName);
    if (!c || !shown_ || !c->visible || !c->enabled) return;
    if (c->type == ControlType::Option) {
        if (!checked || c->checked) return;  // an option is cleared only by selecting another
        select(controlName);
    } else if (c->type == ControlType::CheckBox) {
        if (c->checked == checked) return;
        c->checked = checked;
    } else {
        return;
    }
    if (auto* changed = find(controlName); changed && changed->action) {
        auto action = changed->action;
        action();
    }
}

void Screen::setText(std::string_view controlName, std::string text) {
    Control* c = find(controlName);
    if (!c || !shown_ || c->type != ControlType::TextBox) return;
    c->caption = std::move(text);
}

Control* Screen::find(std::string_view controlName) {
    for (auto& c : controls_)
        if (c.name == controlName) return &c;
    return nullptr;
}

const Control* Screen::find(std::string_view controlName) const {
    for (const auto& c : controls_)
        if (c.name == controlName) return &c;
    return nullptr;
}

Control& Screen::control(std::string_view controlName) {
    Control* c = find(controlName);
    if (!c) std::abort();  // a handler naming a control its screen lacks is a build fault
    return *c;
}

const Control& Screen::control(std::string_view controlName) const {
    const Control* c = find(controlName);
    if (!c) std::abort();
    return *c;
}

void Screen::select(std::string_view optionName) {
    Control& chosen = control(optionName);
    for (auto& c : controls_)
        if (c.type == ControlType::Option && c.container == chosen.container) c.checked = false;
    chosen.checked = true;
}

std::string Screen::takeFocusRequest() {
    std::string request;
    request.swap(focusRequest_);
    return request;
}

ChecklistState& Screen::state() {
    return context_.state;
}
Host& Screen::host() {
    return context_.host;
}
Screen& Screen::screen(ScreenId other) {
    return context_.screen(other);
}

void Screen::hideSelf() {
    host().hide(*this);
}

void Screen::hideAndShow(ScreenId verdict) {
    host().hide(*this);
    host().showModal(screen(verdict));
}

void Screen::answer(Outcome word) {
    ScreenOutcome = word;
    hideSelf();
}

void Screen::answer(Outcome word, ScreenId verdict) {
    ScreenOutcome = word;
    hideAndShow(verdict);
}

void Screen::back() {
    state().NavResult = NavResult::Back;
    host().hide(*this);
}

void Screen::declareAnswers(std::vector<AnswerRule> answers) {
    answers_ = std::move(answers);
    for (const AnswerRule& answer : answers_) {
        Control& c = control(answer.control);
        if (c.type != ControlType::Button) continue;
        c.action = [this, name = c.name] { answerBy(name); };
    }
}

void Screen::opensNotes(std::string_view button, ScreenId notes) {
    control(button).action = [this, notes] { host().showModal(screen(notes)); };
}

void Screen::answerBy(std::string_view button) {
    for (const AnswerRule& answer : answers_) {
        const Control& c = control(answer.control);
        const bool given = c.type == ControlType::Button ? c.name == button : c.checked;
        if (!given || (answer.when && !answer.when(*this, state()))) continue;
        // The answer may show a verdict; the rule is copied so that nothing it refers to
        // can change under it.
        const AnswerRule chosen = answer;
        carryOut(chosen);
        return;
    }
}

void Screen::carryOut(const AnswerRule& answer) {
    if (answer.word != Outcome::none) ScreenOutcome = answer.word;
    ChecklistState& st = state();
    switch (answer.change) {
        case StateChange::None:
            break;
        case StateChange::RankMisplaced:
            st.RankMisplaced = true;
            break;
        case StateChange::RankInPlace:
            st.RankMisplaced = false;
            break;
        case StateChange::Superfluous:
            st.IsSuperfluous = true;
            break;
    }
    if (answer.reference) st.ArticleRef = answer.reference;
    if (!answer.verdict) {
        hideSelf();
    } else if (answer.over == VerdictOver::ShownQuestion) {
        host().showModal(screen(*answer.verdict));
        hideSelf();
    } else {
        hideAndShow(*answer.verdict);
    }
}

Control& Screen::add(Control control) {
    if (control.type == ControlType::Label && !control.captionOf.empty()) {
        // The box is told by its caption's words, once, as its name.
        Control& box = this->control(control.captionOf);
        if (box.accessibleName.empty()) box.accessibleName = control.caption;
    }
    controls_.push_back(std::move(control));
    return controls_.back();
}

Control& Screen::add(Control control, std::function<void()> action) {
    control.action = std::move(action);
    return add(std::move(control));
}

Font arial(double points, bool bold) {
    return Font{Face::Arial, points, bold};
}
Font arialBold(double points) {
    return Font{Face::Arial, points, true};
}
Font systemBold(double points) {
    return Font{Face::System, points, true};
}

Control label(std::string name, std::string caption, Font font) {
    Control c;
    c.name = std::move(name);
    c.type = ControlType::Label;
    c.caption = std::move(caption);
    c.font = font;
    return c;
}

Control checkBox(std::string name, std::string caption, Font font) {
    Control c = label(std::move(name), std::move(caption), font);
    c.type = ControlType::CheckBox;
    c.background = colour::white;
    return c;
}

Control option(std::string name, std::string caption, Font font) {
    Control c = label(std::move(name), std::move(caption), font);
    c.type = ControlType::Option;
    c.background = colour::white;
    return c;
}

Control textBox(std::string name, std::string text, Font font) {
    Control c = label(std::move(name), std::move(text), font);
    c.type = ControlType::TextBox;
    c.background = colour::white;
    return c;
}

Control button(std::string name, std::string caption, Place place) {
    Control c = label(std::move(name), std::move(caption), systemBold());
    c.type = ControlType::Button;
    c.place = place;
    return c;
}

Control panel(std::string name, Rgb colour) {
    Control c;
    c.name = std::move(name);
    c.type = ControlType::Panel;
    c.background = colour;
    return c;
}

Control frame(std::string name, std::string title, Font font) {
    Control c = label(std::move(name), std::move(title), font);
    c.type = ControlType::Frame;
    c.background = colour::white;
    return c;
}

Control line(std::string name) {
    Control c;
    c.name = std::move(name);
    c.type = ControlType::Line;
    return c;
}

Control in(std::string container, Control control) {
    control.container = std::move(container);
    return control;
}

Control onWhite(Control control) {
    return on(colour::white, std::move(control));
}

Control on(Rgb colour, Control control) {
    control.background = colour;
    return control;
}

Control hidden(Control control) {
    control.visible = false;
    return control;
}

std::string displayText(std::string_view stored) {
    std::string out;
    out.reserve(stored.size());
    std::size_t i = 0;
    while (i < stored.size() && stored[i] == ' ') ++i;
    // A short leading run is an indent and stays; a long one (twenty blanks or more) is
    // there to start the text on the second line of its box.
    if (i >= 20 && i < stored.size())
        out += '\n';
    else
        out.append(i, ' ');
    while (i < stored.size()) {
        if (stored[i] != ' ') {
            out += stored[i++];
            continue;
        }
        std::size_t run = 0;
        while (i + run < stored.size() && stored[i + run] == ' ') ++run;
        const bool interior = i + run < stored.size();
        if (interior && run >= 5)
            out += '\n';
        else
            out.append(run, ' ');
        i += run;
    }
    return out;
}

std::string withoutAccessKey(std::string_view caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::string collapsedBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool blank = false;
    for (const char c : text) {
        if (isBlank(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

std::string spokenText(const Control& control) {
    if (!control.accessibleName.empty()) return control.accessibleName;
    return collapsedBlanks(withoutAccessKey(control.caption));
}

}  // namespace brelin
