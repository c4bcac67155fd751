/*
 * Shows screens in the browser by trading text with the page's script: a screen goes out as JSON,
 * and what the user did comes back as a tab-separated report. A modal showing waits for a report,
 * applies it to the screen and sends the new state, until the screen is no longer shown or the
 * program ends. Ending the program also turns later messages into no-ops.
 */
#include "web_host.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "host_texts.h"
#include "screen.h"
#include "screen_json.h"

namespace brelin {

namespace {

// The page's side of a showing. A report comes back as one line of text: "press\tcmdNext",
// "tick\tchk1\t1" or "text\ttxtPubTime\t1980".
EM_JS(void, pageOpen, (const char* json), { brelinPage.open(UTF8ToString(json)); });
EM_JS(void, pageUpdate, (const char* json), { brelinPage.update(UTF8ToString(json)); });
EM_JS(void, pageClose, (const char* id), { brelinPage.close(UTF8ToString(id)); });
EM_JS(void, pageCloseAll, (), { brelinPage.closeAll(); });

// The size is in UTF-8 bytes plus the terminator; the script's own length would fall short for
// "é", one unit but two bytes. The caller owns the buffer and must free it.
EM_ASYNC_JS(char*, pageReport, (const char* id), {
    const report = await brelinPage.report(UTF8ToString(id));
    const size = lengthBytesUTF8(report) + 1;
    const text = _malloc(size);
    stringToUTF8(report, text, size);
    return text;
});

EM_ASYNC_JS(void, pageMessage, (const char* text),
            { await brelinPage.message(UTF8ToString(text)); });

std::string takeReport(const Screen& screen) {
    const std::string id(screen.name());
    std::unique_ptr<char, decltype(&std::free)> report(pageReport(id.c_str()), &std::free);
    return report ? std::string(report.get()) : std::string();
}

}  // namespace

void WebHost::runModal(Screen& screen) {
    pageOpen(screenJson(screen, true).c_str());
    while (!ended_ && screen.shown()) {
        perform(screen, takeReport(screen));
        // The report may have hidden the screen or ended the program, so both are tested again
        // before updating the page.
        if (!ended_ && screen.shown()) pageUpdate(screenJson(screen, false).c_str());
    }
}

void WebHost::perform(Screen& screen, const std::string& report) {
    const std::size_t first = report.find('\t');
    // A null or empty report ends here, and the loop waits for the next one.
    if (first == std::string::npos) return;
    const std::string verb = report.substr(0, first);
    const std::size_t second = report.find('\t', first + 1);
    // In "text\ttxtPubTime\t1980" the tabs are at 4 and 15, so the name is 10 characters from 5
    // and the value starts at 16. Further tabs stay in the value.
    const std::string name = report.substr(
        first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    const std::string value =
        second == std::string::npos ? std::string() : report.substr(second + 1);
    if (!screen.find(name)) return;
    if (verb == "press")
        screen.press(name);
    else if (verb == "tick")
        screen.setChecked(name, value == "1");
    else if (verb == "text")
        screen.setText(name, value);
}

void WebHost::hideScreen(Screen& screen) {
    const std::string id(screen.name());
    pageClose(id.c_str());
}

void WebHost::refresh(Screen& screen) {
    if (screen.shown()) pageUpdate(screenJson(screen, false).c_str());
}

void WebHost::draw(Screen& screen) {
    pageOpen(screenJson(screen, true).c_str());
}

void WebHost::erase(Screen& screen) {
    const std::string id(screen.name());
    pageClose(id.c_str());
}

void WebHost::endProgram() {
    ended_ = true;
    pageCloseAll();
}

void WebHost::message(const std::string& text) {
    if (ended_) return;
    pageMessage(text.c_str());
}

}  // namespace brelin

// The host's own words, for the page to show as the desktop shows them; `copyKeys` is how
// the browser's platform names its Copy keys.
extern "C" EMSCRIPTEN_KEEPALIVE const char* brelin_host_texts(const char* copyKeys) {
    // Static, so the returned pointer outlives the call; the next call overwrites the text, so
    // copy it first.
    static std::string texts;
    texts = "{\"programName\":" + brelin::jsonString(brelin::kProgramName) +
            ",\"messageButton\":" + brelin::jsonString(brelin::kMessageButton) +
            ",\"copyRecordItem\":" + brelin::jsonString(brelin::kCopyRecordItem) +
            ",\"copyHint\":" + brelin::jsonString(brelin::recordCopyHint(copyKeys)) + "}";
    return texts.c_str();
}
