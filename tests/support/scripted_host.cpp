#include "scripted_host.h"

#include "mdl_main.h"
#include "screen_groups.h"

namespace brelin::test {

Road operator+(Road a, const Road& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Road opening(const char* option, const char* year) {
    return {{"frmBotSplash", "cmdNext"},
            {"frmRank", std::string(option) + "|cmdNext"},
            {"frmPubTime", std::string("txtPubTime=") + year + "|cmdNext"}};
}

std::vector<std::string> splitActions(const std::string& actions) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : actions) {
        if (c == '|') {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

ScriptedHost::ScriptedHost(std::vector<Answer> script) : script_(std::move(script)) {}

void ScriptedHost::append(std::vector<Answer> more) {
    script_.insert(script_.end(), more.begin(), more.end());
}

void ScriptedHost::endProgram() {
    exited_ = true;
    ended_ = true;
}

void ScriptedHost::fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
    ended_ = true;
}

void ScriptedHost::message(const std::string& text) {
    if (ended_) return;
    shown_.push_back("Message: " + text);
    if (next_ >= script_.size()) return fail("unexpected message \"" + text + "\"");
    const Answer& step = script_[next_++];
    if (step.screen != "Message" || step.actions != text)
        fail("step " + std::to_string(next_) + ": expected " + step.screen + " [" + step.actions +
             "], got message \"" + text + "\"");
}

void ScriptedHost::runModal(Screen& screen) {
    const std::string name(screen.name());
    shown_.push_back(name);
    deepest_ = std::max(deepest_, stack().size());
    if (next_ >= script_.size()) return fail("script ended, but " + name + " was shown");
    const Answer step = script_[next_++];
    if (step.screen != name && step.screen != "*")
        return fail("step " + std::to_string(next_) + ": expected " + step.screen + ", got " +
                    name);
    for (const std::string& action : splitActions(step.actions)) {
        if (ended_) return;
        if (!perform(screen, action)) return;
    }
    if (!ended_ && screen.shown())
        fail("step " + std::to_string(next_) + ": " + name + " still up after [" + step.actions +
             "]");
}

bool ScriptedHost::perform(Screen& screen, const std::string& action) {
    const std::string where =
        "step " + std::to_string(next_) + " (" + std::string(screen.name()) + "): ";
    if (action == "stop") {
        stopped_ = true;
        ended_ = true;
        return false;
    }
    if (auto q = action.find('?'); q != std::string::npos) {
        const std::string name = action.substr(0, q);
        const std::string test = action.substr(q + 1);
        if (name.empty()) {
            if (test.rfind("ref=", 0) == 0) {
                if (test.substr(4) == ref()) return true;
            }
            fail(where + "expected " + test + ", ArticleRef is \"" + ref() + "\"");
            return false;
        }
        const Control* c = screen.find(name);
        if (!c) {
            fail(where + "no control " + name);
            return false;
        }
        bool ok = false;
        std::string actual;
        if (test.rfind("=", 0) == 0) {
            ok = c->caption == test.substr(1);
            actual = "\"" + c->caption + "\"";
        } else if (test == "shown" || test == "hidden") {
            ok = c->visible == (test == "shown");
            actual = c->visible ? "shown" : "hidden";
        } else if (test == "ticked" || test == "unticked") {
            ok = c->checked == (test == "ticked");
            actual = c->checked ? "ticked" : "unticked";
        } else if (test == "enabled" || test == "disabled") {
            ok = c->enabled == (test == "enabled");
            actual = c->enabled ? "enabled" : "disabled";
        } else {
            fail(where + "unknown test " + action);
            return false;
        }
        if (!ok) fail(where + name + " expected " + test + ", is " + actual);
        return ok;
    }
    if (auto eq = action.find('='); eq != std::string::npos) {
        screen.setText(action.substr(0, eq), action.substr(eq + 1));
        return true;
    }
    if (action[0] == '+' || action[0] == '-') {
        const std::string name = action.substr(1);
        if (!screen.find(name)) {
            fail(where + "no control " + name);
            return false;
        }
        screen.setChecked(name, action[0] == '+');
        return true;
    }
    const Control* c = screen.find(action);
    if (!c) {
        fail(where + "no control " + action);
        return false;
    }
    if (c->type == ControlType::Option)
        screen.setChecked(action, true);
    else
        screen.press(action);
    return true;
}

Harness::Harness(std::vector<Answer> script, int year)
    : host(std::move(script)), context(state, host, makeScreen) {
    context.clock = [year] { return year; };
    host.watch(state);
}

std::string Harness::run() {
    mdlMain(context);
    if (!host.failure().empty()) return host.failure();
    if (host.remaining() != 0)
        return "script not finished: " + std::to_string(host.remaining()) + " steps left";
    return {};
}

std::string Harness::show(ScreenId id) {
    host.showModal(context.screen(id));
    return host.failure();
}

std::string Harness::runFrom(brelin::Step step) {
    while (!host.ended()) step = runMainStep(context, step);
    if (!host.failure().empty()) return host.failure();
    if (host.remaining() != 0)
        return "script not finished: " + std::to_string(host.remaining()) + " steps left";
    return {};
}

std::string describe(const Harness& harness) {
    std::string road;
    for (const auto& s : harness.host.shown()) road += s + " > ";
    return road;
}

}  // namespace brelin::test
