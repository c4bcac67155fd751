// The page's entry: one check at a time, run by the flow on the page's host. The page
// starts a check when it has loaded, and again when the user asks for a new one after Exit.

#include <emscripten.h>

#include <memory>
#include <string>

#include "context.h"
#include "mdl_main.h"
#include "screen_groups.h"
#include "screen_json.h"
#include "web_host.h"

namespace {

struct Check {
    brelin::ChecklistState state;
    brelin::WebHost host;
    brelin::Context context{state, host, brelin::makeScreen};
};

std::unique_ptr<Check> current;
std::string answer;  // what the last question of the page's script was answered

EM_JS(void, pageEnded, (), { brelinPage.ended(); });

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void brelin_start() {
    current = std::make_unique<Check>();
    brelin::mdlMain(current->context);
    pageEnded();
}

// The record of the check, as plain text and as HTML, for the clipboard.
EMSCRIPTEN_KEEPALIVE const char* brelin_record() {
    if (!current) return "null";
    const brelin::CheckRecord& record = current->host.record();
    answer = "{\"text\":" + brelin::jsonString(record.text()) +
             ",\"html\":" + brelin::jsonString(record.html()) + "}";
    return answer.c_str();
}

// The articles the flow has named last, which the tests compare with the road tables.
EMSCRIPTEN_KEEPALIVE const char* brelin_article_ref() {
    answer = current ? current->state.ArticleRef : std::string();
    return answer.c_str();
}

}  // extern "C"

int main() {
    return 0;
}
