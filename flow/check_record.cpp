#include "check_record.h"

#include <cstdio>
#include <ctime>

#include "checklist_state.h"
#include "context.h"
#include "screen.h"

#ifndef BRELIN_VERSION
#error "BRELIN_VERSION must come from the build: the project's version"
#endif

namespace brelin {

namespace {

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

const Control* frameHoldingChoices(const Screen& screen) {
    for (const Control& frame : screen.controls()) {
        if (frame.type != ControlType::Frame || !frame.visible) continue;
        for (const Control& c : screen.controls())
            if (c.visible && c.container == frame.name &&
                (c.type == ControlType::Option || c.type == ControlType::CheckBox))
                return &frame;
    }
    return nullptr;
}

// The question as the screen words it: the title of the frame that holds its choices, or
// its bold question with the words that continue it (more bold text, or plain text on the
// same white ground), up to the first control that is neither.
std::string questionOf(const Screen& screen) {
    if (const Control* frame = frameHoldingChoices(screen)) return collapsedBlanks(frame->caption);
    std::vector<std::string> words;
    const Control* first = nullptr;
    for (const Control& c : screen.controls()) {
        if (!c.visible || c.type == ControlType::Button) continue;
        if (!first) {
            if (c.type == ControlType::Label && c.font.bold) {
                first = &c;
                words.push_back(collapsedBlanks(c.caption));
            }
            continue;
        }
        const bool continues =
            c.type == ControlType::Label &&
            (c.font.bold || (!first->container.empty() && c.container == first->container));
        if (!continues) break;
        words.push_back(collapsedBlanks(c.caption));
    }
    return collapsedBlanks(joined(words, " "));
}

// The answer: the option selected and the boxes ticked ("none ticked" when the screen shows
// boxes and none is), or, on a screen that offers no choice, the button pressed.
std::string answerOf(const Screen& screen, const std::string& pressedCaption) {
    std::vector<std::string> parts;
    bool boxes = false;
    bool options = false;
    std::vector<std::string> ticked;
    for (const Control& c : screen.controls()) {
        if (!c.visible) continue;
        if (c.type == ControlType::Option) {
            options = true;
            if (c.checked) parts.push_back(collapsedBlanks(c.caption));
        } else if (c.type == ControlType::CheckBox) {
            boxes = true;
            // A box without a caption of its own is named by the label beside it.
            if (c.checked)
                ticked.push_back(collapsedBlanks(c.caption.empty() ? c.accessibleName : c.caption));
        }
    }
    if (boxes) {
        if (ticked.empty()) ticked.push_back("none ticked");
        parts.insert(parts.end(), ticked.begin(), ticked.end());
    }
    if (!boxes && !options) parts.push_back(pressedCaption);
    return joined(parts, "; ");
}

// A verdict's lines: its title and notes as they show, and "See Article" with the reference
// in the box beside it as one line.
std::vector<std::string> verdictLines(const Screen& verdict) {
    std::vector<std::string> lines;
    const auto& controls = verdict.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        if (!c.visible || c.type != ControlType::Label) continue;
        std::string line = collapsedBlanks(c.caption);
        if (i + 1 < controls.size() && controls[i + 1].type == ControlType::TextBox &&
            !c.container.empty() && controls[i + 1].container == c.container &&
            controls[i + 1].visible)
            line = collapsedBlanks(line + " " + controls[i + 1].caption);
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::string isoDate(const CalendarDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

}  // namespace

CalendarDate systemDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &now) != 0) return {};  // Windows' form, arguments swapped
#else
    if (!localtime_r(&now, &local)) return {};
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void CheckRecord::nameReference(const char* articleRef) {
    namedReference_ = articleRef ? articleRef : "";
}

void CheckRecord::shown(const Screen& screen, const Context& context) {
    switch (screen.kind()) {
        case ScreenKind::Opening:
            if (screen.id() == ScreenId::frmRank) {
                *this = CheckRecord{};  // a new name
            } else {
                year_ = 0;  // the year is asked again: what followed it is gone
                steps_.clear();
                verdict_.clear();
            }
            return;
        case ScreenKind::Question:
            cutBackTo(screen.id());
            asking_ = &screen;
            askingReference_ = namedReference_;
            pressedCaption_.clear();
            return;
        case ScreenKind::Verdict:
            // A question that shows its verdict before it hides has been answered already.
            if (asking_ && asking_->shown()) commitAnswer(*asking_);
            verdict_ = verdictLines(screen);
            date_ = context.dateClock ? context.dateClock() : systemDate();
            return;
        case ScreenKind::Title:
        case ScreenKind::Help:
            return;
    }
}

void CheckRecord::pressed(const Screen& screen, std::string_view controlName) {
    if (&screen != asking_) return;
    if (const Control* c = screen.find(controlName)) pressedCaption_ = withoutAccessKey(c->caption);
}

void CheckRecord::hiding(const Screen& screen, const ChecklistState& state) {
    // Left by Back the screen was not answered; its Back target is shown next.
    if (state.NavResult == NavResult::Back) return;
    if (screen.id() == ScreenId::frmRank) {
        for (const Control& c : screen.controls())
            if (c.type == ControlType::Option && c.checked) kind_ = collapsedBlanks(c.caption);
    } else if (screen.id() == ScreenId::frmPubTime) {
        year_ = state.PubYear;  // a refused year is taken back when the screen shows again
    } else if (&screen == asking_) {
        commitAnswer(screen);
    }
}

void CheckRecord::commitAnswer(const Screen& question) {
    steps_.push_back({question.id(), questionOf(question), answerOf(question, pressedCaption_),
                      askingReference_});
    asking_ = nullptr;
}

void CheckRecord::cutBackTo(ScreenId id) {
    verdict_.clear();
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        if (steps_[i].screen == id) {
            steps_.resize(i);
            return;
        }
    }
}

std::vector<std::string> CheckRecord::entries() const {
    std::string header = std::string("Brelin ") + BRELIN_VERSION + " \u2014 Melbourne Code (2012)";
    if (!kind_.empty() || year_ != 0) {
        std::string name = kind_;
        if (year_ != 0)
            name += (name.empty() ? "" : ", ") + std::string("published ") + std::to_string(year_);
        header += " \u2014 " + name;
    }
    header += " \u2014 checked " + isoDate(date_);

    std::vector<std::string> entries{header};
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const RoadStep& step = steps_[i];
        std::string entry = std::to_string(i + 1) + ". " + step.question + " \u2014 " + step.answer;
        if (!step.reference.empty()) entry += " (Art. " + step.reference + ")";
        entries.push_back(std::move(entry));
    }
    entries.insert(entries.end(), verdict_.begin(), verdict_.end());
    return entries;
}

std::string CheckRecord::text() const {
    std::string out;
    for (const auto& entry : entries()) out += collapsedBlanks(entry) + "\n";
    return out;
}

std::string CheckRecord::html() const {
    return htmlParagraphs(entries());
}

std::string htmlParagraphs(const std::vector<std::string>& texts) {
    std::string out = "<html><head><meta charset=\"utf-8\"></head><body>\n";
    for (const auto& text : texts) {
        out += "<p>";
        for (const char c : text) {
            switch (c) {
                case '&':
                    out += "&amp;";
                    break;
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                case '"':
                    out += "&quot;";
                    break;
                default:
                    out += c;
            }
        }
        out += "</p>\n";
    }
    return out + "</body></html>\n";
}

}  // namespace brelin
