// Every look of every screen, drawn one at a time by the page's own drawing: the page the
// browser tests check places, sizes, texts and what each control tells on, and take the
// pictures of. Not part of what a botanist opens.

#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "context.h"
#include "screen.h"
#include "screen_groups.h"
#include "screen_json.h"
#include "variants.h"
#include "web_host.h"

namespace {

struct Gallery {
    brelin::ChecklistState state;
    brelin::WebHost host;
    brelin::Context context{state, host, brelin::makeScreen};
    std::vector<brelin::tools::Variant> variants = brelin::tools::screenVariants(context);
    brelin::Screen* drawn = nullptr;
};

std::unique_ptr<Gallery> gallery;
std::string answer;

Gallery& the() {
    if (!gallery) gallery = std::make_unique<Gallery>();
    return *gallery;
}

}  // namespace

extern "C" {

// The page starts nothing of itself here: the tests ask for each look.
EMSCRIPTEN_KEEPALIVE void brelin_start() {
    the();
}

EMSCRIPTEN_KEEPALIVE int brelin_gallery_count() {
    return static_cast<int>(the().variants.size());
}

// Draws one look in place of the one before; returns its screen's name and the look.
EMSCRIPTEN_KEEPALIVE const char* brelin_gallery_show(int index) {
    Gallery& g = the();
    if (g.drawn) brelin::WebHost::erase(*g.drawn);
    g.drawn = nullptr;
    if (index < 0 || index >= static_cast<int>(g.variants.size())) return "null";
    const brelin::tools::Variant& v = g.variants[static_cast<std::size_t>(index)];
    brelin::tools::apply(g.context, v);
    g.drawn = &g.context.screen(v.id);
    brelin::WebHost::draw(*g.drawn);
    answer = "{\"id\":" + brelin::jsonString(g.drawn->name()) +
             ",\"look\":" + brelin::jsonString(v.label) + "}";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* brelin_record() {
    return "null";
}

EMSCRIPTEN_KEEPALIVE const char* brelin_article_ref() {
    return "";
}

}  // extern "C"

int main() {
    return 0;
}
