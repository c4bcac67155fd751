// Writes the flow tests' road tables as JSON, for the page's tests to replay in a browser:
// every road that a flow test runs from the title screen and that the scripted host follows
// to its end, with the year the test's clock reads, how the road ended and, at each verdict
// on the way, the record of the check as the desktop program gives it there.
//
// The tables stay where they are, in the flow tests, which this program links and runs. It
// sees each road as the tests hand it to the harness: the harness's constructor, the host's
// append, the harness's run and the record's note of a screen shown are wrapped at link
// time (the linker's --wrap), so that neither the tables nor the scripted host know of this
// program.

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "return_key.h"
#include "screen_json.h"
#include "scripted_host.h"

using brelin::test::Answer;
using brelin::test::Harness;
using brelin::test::ScriptedHost;

namespace {

struct Seen {
    std::vector<Answer> script;
    int year = 0;
};

std::map<const ScriptedHost*, Seen> seen;
std::vector<std::string> roads;
// The road being run, and the record as each verdict on it came up, by the step it came at.
Harness* running = nullptr;
std::vector<std::pair<std::size_t, std::string>> verdictRecords;

// The day every exported record is dated; the page's tests set the browser's clock to it.
constexpr brelin::CalendarDate kRecordDate{2026, 3, 14};

std::string currentTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : std::string();
}

void exportRoad(Harness& h, const Seen& road) {
    if (road.script.empty() || road.script.front().screen != "frmBotSplash") return;
    std::string out = "{\"test\":" + brelin::jsonString(currentTest());
    out += ",\"year\":" + std::to_string(road.year);
    out += ",\"exited\":";
    out += h.host.exited() ? "true" : "false";
    out += ",\"stopped\":";
    out += h.host.stopped() ? "true" : "false";
    out += ",\"records\":{";
    for (std::size_t i = 0; i < verdictRecords.size(); ++i) {
        if (i) out += ',';
        out += "\"" + std::to_string(verdictRecords[i].first) +
               "\":" + brelin::jsonString(verdictRecords[i].second);
    }
    out += '}';
    out += ",\"road\":[";
    for (std::size_t i = 0; i < road.script.size(); ++i) {
        if (i) out += ',';
        out += "[" + brelin::jsonString(road.script[i].screen) + "," +
               brelin::jsonString(road.script[i].actions) + "]";
    }
    out += "]}";
    roads.push_back(out);
}

}  // namespace

extern "C" {

void __real__ZN6brelin4test7HarnessC1ESt6vectorINS0_6AnswerESaIS3_EEi(Harness*,
                                                                      std::vector<Answer>*, int);
void __real__ZN6brelin4test7HarnessC2ESt6vectorINS0_6AnswerESaIS3_EEi(Harness*,
                                                                      std::vector<Answer>*, int);
void __real__ZN6brelin4test12ScriptedHost6appendESt6vectorINS0_6AnswerESaIS3_EE(
    ScriptedHost*, std::vector<Answer>*);
void __real__ZN6brelin4test7Harness3runB5cxx11Ev(std::string*, Harness*);

// The script reaches the constructor as a pointer to the caller's copy, which the caller
// destroys: the wrapper reads it before handing it on.
void __wrap__ZN6brelin4test7HarnessC1ESt6vectorINS0_6AnswerESaIS3_EEi(Harness* self,
                                                                      std::vector<Answer>* script,
                                                                      int year) {
    Seen road{*script, year};
    __real__ZN6brelin4test7HarnessC1ESt6vectorINS0_6AnswerESaIS3_EEi(self, script, year);
    seen[&self->host] = road;
}

void __wrap__ZN6brelin4test7HarnessC2ESt6vectorINS0_6AnswerESaIS3_EEi(Harness* self,
                                                                      std::vector<Answer>* script,
                                                                      int year) {
    Seen road{*script, year};
    __real__ZN6brelin4test7HarnessC2ESt6vectorINS0_6AnswerESaIS3_EEi(self, script, year);
    seen[&self->host] = road;
}

void __wrap__ZN6brelin4test12ScriptedHost6appendESt6vectorINS0_6AnswerESaIS3_EE(
    ScriptedHost* self, std::vector<Answer>* more) {
    auto& script = seen[self].script;
    script.insert(script.end(), more->begin(), more->end());
    __real__ZN6brelin4test12ScriptedHost6appendESt6vectorINS0_6AnswerESaIS3_EE(self, more);
}

void __real__ZN6brelin11CheckRecord5shownERKNS_6ScreenERKNS_7ContextE(brelin::CheckRecord*,
                                                                      const brelin::Screen*,
                                                                      const brelin::Context*);

// A verdict has come up: the record is what Copy Record gives there.
void __wrap__ZN6brelin11CheckRecord5shownERKNS_6ScreenERKNS_7ContextE(
    brelin::CheckRecord* self, const brelin::Screen* screen, const brelin::Context* context) {
    __real__ZN6brelin11CheckRecord5shownERKNS_6ScreenERKNS_7ContextE(self, screen, context);
    if (running && screen->kind() == brelin::ScreenKind::Verdict)
        verdictRecords.emplace_back(running->host.shown().size(), self->text());
}

// A returned string is built in the caller's room, whose address comes first.
void __wrap__ZN6brelin4test7Harness3runB5cxx11Ev(std::string* result, Harness* self) {
    // A road on the system's own clock is left to its test: the page's tests set the
    // browser's clock to a day known beforehand.
    if (!self->context.clock) {
        __real__ZN6brelin4test7Harness3runB5cxx11Ev(result, self);
        seen.erase(&self->host);
        return;
    }
    self->context.dateClock = [] { return kRecordDate; };
    running = self;
    verdictRecords.clear();
    __real__ZN6brelin4test7Harness3runB5cxx11Ev(result, self);
    running = nullptr;
    const auto it = seen.find(&self->host);
    if (result->empty() && it != seen.end()) exportRoad(*self, it->second);
    if (it != seen.end()) seen.erase(it);
}

}  // extern "C"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::cerr << "usage: export_roads <roads.json>\n";
        return 2;
    }
    ::testing::GTEST_FLAG(brief) = true;
    // Only the roads that the scripted host followed to their end are written; the flow
    // tests themselves are judged by their own run.
    if (RUN_ALL_TESTS() != 0)
        std::cerr << "some flow tests failed here; their own run judges them\n";
    std::ofstream out(argv[1]);
    out << "[\n";
    for (std::size_t i = 0; i < roads.size(); ++i) out << (i ? ",\n" : "") << roads[i];
    out << "\n]\n";
    std::cerr << roads.size() << " roads written to " << argv[1] << "\n";
    // Beside them, what Return presses on the screens whose dialogs choose that themselves.
    const std::string roadsPath = argv[1];
    const auto slash = roadsPath.find_last_of('/');
    std::ofstream keys(
        (slash == std::string::npos ? std::string() : roadsPath.substr(0, slash + 1)) +
        "return_keys.json");
    keys << "[\n";
    const auto& presses = brelin::test::returnPresses();
    for (std::size_t i = 0; i < presses.size(); ++i)
        keys << (i ? ",\n" : "")
             << "{\"id\":" << brelin::jsonString(std::string(screenName(presses[i].id)))
             << ",\"from\":" << brelin::jsonString(presses[i].from)
             << ",\"presses\":" << brelin::jsonString(presses[i].presses) << "}";
    keys << "\n]\n";
    return out && keys && !roads.empty() ? 0 : 1;
}
