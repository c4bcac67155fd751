#include "told_for_page.h"

#include "screen.h"
#include "screen_json.h"
#include "told_screen.h"

namespace brelin {

namespace {

const char* kindName(ToldKind kind) {
    switch (kind) {
        case ToldKind::Text:
            return "text";
        case ToldKind::BoxCaption:
            return "boxCaption";
        case ToldKind::ReferenceCaption:
            return "referenceCaption";
        case ToldKind::Box:
            return "box";
        case ToldKind::TextBox:
            return "textBox";
        case ToldKind::Button:
            return "button";
        case ToldKind::Frame:
            return "frame";
        case ToldKind::Container:
            return "container";
    }
    return "text";
}

// Relations name their controls by name, which is how the page finds them.
class Writer {
  public:
    explicit Writer(const std::vector<Control>& controls) : controls_(controls) {}

    std::string name(std::size_t i) const { return jsonString(controls_[i].name); }
    std::string name(const std::optional<std::size_t>& i) const {
        return i ? name(*i) : std::string("null");
    }
    std::string names(const std::vector<std::size_t>& list) const {
        std::string out = "[";
        for (std::size_t k = 0; k < list.size(); ++k) out += (k ? "," : "") + name(list[k]);
        return out + "]";
    }

  private:
    const std::vector<Control>& controls_;
};

const char* truth(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::string toldJson(const Screen& screen) {
    const ToldScreen told = toldScreen(screen);
    const Writer w(screen.controls());
    std::string out = "{\"controls\":[";
    for (std::size_t i = 0; i < told.controls.size(); ++i) {
        const ToldControl& c = told.controls[i];
        if (i) out += ',';
        out += "{\"control\":" + w.name(i);
        out += ",\"kind\":\"";
        out += kindName(c.kind);
        out += "\",\"name\":" + jsonString(c.name);
        out += ",\"description\":" + jsonString(c.description);
        out += ",\"labelledBy\":" + w.name(c.labelledBy);
        out += ",\"labelFor\":" + w.name(c.labelFor);
        out += ",\"describedBy\":" + w.names(c.describedBy);
        out += ",\"controlledBy\":" + w.name(c.controlledBy);
        out += ",\"finishedBy\":" + w.names(c.finishedBy);
        out += ",\"partOf\":" + w.name(c.partOf);
        out += ",\"hidden\":";
        out += truth(c.hiddenFromTree);
        out += ",\"shows\":";
        out += truth(c.shows);
        out += ",\"unavailable\":";
        out += truth(c.unavailable);
        out += ",\"selectsText\":";
        out += truth(c.selectsTextOnEntry);
        out += '}';
    }
    out += "],\"readingOrder\":" + w.names(told.readingOrder);
    out += ",\"keyboardStart\":" + w.name(told.keyboardStart);
    out += ",\"arrivalTexts\":" + w.names(arrivalTexts(told));
    out += ",\"heard\":" + jsonString(heardOnArrival(told, screen.controls()));
    out += '}';
    return out;
}

}  // namespace brelin
