#include "screen_json.h"

#include <cstdio>

#include "screen.h"
#include "told_for_page.h"

namespace brelin {

namespace {

std::string colourJson(Rgb c) {
    char text[16];
    std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", c.r, c.g, c.b);
    return text;
}

std::string colourJson(const std::optional<Rgb>& c) {
    return c ? colourJson(*c) : "null";
}

const char* typeName(ControlType type) {
    switch (type) {
        case ControlType::Label:
            return "label";
        case ControlType::CheckBox:
            return "checkbox";
        case ControlType::Option:
            return "option";
        case ControlType::TextBox:
            return "textbox";
        case ControlType::Button:
            return "button";
        case ControlType::Panel:
            return "panel";
        case ControlType::Frame:
            return "frame";
        case ControlType::Line:
            return "line";
    }
    return "label";
}

const char* placeName(Place place) {
    switch (place) {
        case Place::Flow:
            return "flow";
        case Place::Corner:
            return "corner";
        case Place::Row:
            return "row";
        case Place::Band:
            return "band";
        case Place::Hint:
            return "hint";
        case Place::Foot:
            return "foot";
    }
    return "flow";
}

const char* faceName(Face face) {
    switch (face) {
        case Face::Arial:
            return "arial";
        case Face::BookmanOldStyle:
            return "bookman";
        case Face::System:
            return "system";
        case Face::MsSansSerif:
            return "mssansserif";
    }
    return "arial";
}

const char* kindName(ScreenKind kind) {
    switch (kind) {
        case ScreenKind::Title:
            return "title";
        case ScreenKind::Opening:
            return "opening";
        case ScreenKind::Question:
            return "question";
        case ScreenKind::Verdict:
            return "verdict";
        case ScreenKind::Help:
            return "help";
    }
    return "question";
}

const char* alignName(Align align) {
    switch (align) {
        case Align::Left:
            return "left";
        case Align::Centre:
            return "center";
        case Align::Right:
            return "right";
    }
    return "left";
}

const char* truth(bool value) {
    return value ? "true" : "false";
}

void appendControl(std::string& out, const Control& c) {
    out += "{\"name\":" + jsonString(c.name);
    out += ",\"type\":\"";
    out += typeName(c.type);
    out += "\",\"caption\":" + jsonString(c.caption);
    out += ",\"text\":" + jsonString(displayText(c.caption));
    out += ",\"container\":" + jsonString(c.container);
    out += ",\"place\":\"";
    out += placeName(c.place);
    out += "\",\"visible\":";
    out += truth(c.visible);
    out += ",\"enabled\":";
    out += truth(c.enabled);
    out += ",\"checked\":";
    out += truth(c.checked);
    out += ",\"face\":\"";
    out += faceName(c.font.face);
    out += "\",\"points\":" + std::to_string(c.font.points);
    out += ",\"bold\":";
    out += truth(c.font.bold);
    out += ",\"background\":" + colourJson(c.background);
    out += ",\"foreground\":" + colourJson(c.foreground);
    out += ",\"align\":\"";
    out += alignName(c.align);
    out += "\",\"indent\":" + std::to_string(c.indent);
    out += ",\"columns\":" + std::to_string(c.columns);
    out += ",\"keepsSpace\":";
    out += truth(c.keepsSpace);
    out += ",\"framed\":";
    out += truth(c.framed);
    out += ",\"large\":";
    out += truth(c.large);
    out += ",\"joinsAbove\":";
    out += truth(c.joinsAbove);
    out += ",\"narrowWidth\":" + std::to_string(c.narrowWidth);
    out += ",\"spaceAbove\":" + std::to_string(c.spaceAbove);
    out += ",\"accessibleName\":" + jsonString(c.accessibleName);
    out += ",\"captionOf\":" + jsonString(c.captionOf);
    out += ",\"referenceBox\":" + jsonString(c.referenceBox);
    out += '}';
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

std::string screenJson(Screen& screen, bool opening) {
    std::string out = "{\"id\":" + jsonString(screen.name());
    out += ",\"kind\":\"";
    out += kindName(screen.kind());
    out += "\",\"caption\":" + jsonString(screen.caption);
    out += ",\"background\":" + colourJson(screen.background);
    out += ",\"band\":" + colourJson(screen.band);
    out += ",\"bandOutline\":" + colourJson(screen.bandOutline);
    out += ",\"resizable\":";
    out += truth(screen.border == Border::Resizable);
    out += ",\"width\":" + std::to_string(screen.width);
    out += ",\"opening\":";
    out += truth(opening);
    out += ",\"focus\":" + jsonString(screen.takeFocusRequest());
    out += ",\"told\":" + toldJson(screen);
    out += ",\"controls\":[";
    bool first = true;
    for (const Control& c : screen.controls()) {
        if (!first) out += ',';
        first = false;
        appendControl(out, c);
    }
    out += "]}";
    return out;
}

}  // namespace brelin
