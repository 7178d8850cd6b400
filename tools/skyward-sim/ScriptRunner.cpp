#include "ScriptRunner.h"

#include <cerrno>
#include <cmath>
#include <sstream>
#include <vector>

#include "Dumps.h"
#include "SceneryCommands.h"
#include "VirtualPad.h"
#include "engine/app/AdsMobileAds.h"
#include "engine/app/App.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/app/GameStartup.h"

using namespace engine;

namespace {

std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

bool ParseInt(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtol(s.c_str(), &end, 10);
    return end && *end == '\0' && errno != ERANGE;
}

// Window fractions (top-left origin) to game-view pixels (bottom-left origin).
Vector2 WindowFractionToView(double fx, double fy) {
    PixelRect d = Screen::drawable();
    PixelRect v = Screen::view();
    double px = fx * d.w - v.x;
    double py = fy * d.h - v.y;
    return {static_cast<float>(px), static_cast<float>(v.h - py)};
}

// The script's names of the desktop keys.
struct KeyName {
    const char* name;
    Key key;
};
// clang-format off
constexpr KeyName kKeyNames[] = {
    {"left",     Key::Left},
    {"right",    Key::Right},
    {"up",       Key::Up},
    {"down",     Key::Down},
    {"escape",   Key::Escape},
    {"enter",    Key::Enter},
    {"tab",      Key::Tab},
    {"shift",    Key::Shift},
    {"pageup",   Key::PageUp},
    {"pagedown", Key::PageDown},
    {"home",     Key::Home},
    {"end",      Key::End},
};
// clang-format on

bool KeyByName(const std::string& name, Key& k) {
    for (const KeyName& n : kKeyNames)
        if (name == n.name) {
            k = n.key;
            return true;
        }
    return false;
}

std::string KeyNames() {
    std::string names;
    for (const KeyName& n : kKeyNames) names += (names.empty() ? "" : "|") + std::string(n.name);
    return names;
}

// Compares a dumped value with the script's expected text.
bool Compare(const JsonValue& actual, const std::string& op, const std::string& expected, std::string& shown) {
    shown = actual.Dump();
    int cmp = 0;  // <0, 0, >0 when ordered; 2 when only (in)equality makes sense
    bool ordered = false;
    double want = 0;
    if (auto* d = std::get_if<double>(&actual.v); d && ParseDouble(expected, want)) {
        // Numbers from float fields compare in float, as the game computed them.
        float a = static_cast<float>(*d), e = static_cast<float>(want);
        cmp = a < e ? -1 : (a > e ? 1 : 0);
        ordered = true;
    } else if (auto* b = std::get_if<bool>(&actual.v)) {
        if (expected != "true" && expected != "false") return false;
        cmp = (*b == (expected == "true")) ? 0 : 2;
    } else if (auto* s = std::get_if<std::string>(&actual.v)) {
        cmp = s->compare(expected);
        cmp = cmp < 0 ? -1 : (cmp > 0 ? 1 : 0);
        ordered = true;
    } else {
        cmp = (shown == expected) ? 0 : 2;
    }
    if (op == "==") return cmp == 0;
    if (op == "!=") return cmp != 0;
    if (!ordered) return false;
    if (op == "<") return cmp < 0;
    if (op == "<=") return cmp <= 0;
    if (op == ">") return cmp > 0;
    if (op == ">=") return cmp >= 0;
    return false;
}

}  // namespace

// The script's commands. A new command is one row here and one method.
// clang-format off
const ScriptRunner::Command ScriptRunner::kCommands[] = {
    {"wait",       &ScriptRunner::Wait},
    {"frames",     &ScriptRunner::Frames},
    {"press",      &ScriptRunner::Press},
    {"release",    &ScriptRunner::Release},
    {"key",        &ScriptRunner::KeyCommand},
    {"click",      &ScriptRunner::Click},
    {"dump",       &ScriptRunner::DumpCommand},
    {"expect",     &ScriptRunner::Expect},
    {"screenshot", &ScriptRunner::Screenshot},
    {"place",      &ScriptRunner::Place},
    {"ads",        &ScriptRunner::Ads},
    {"quit",       &ScriptRunner::Quit},
    {"wheel",      &ScriptRunner::Wheel},
    {"restart",    &ScriptRunner::Restart},
    {"pad",        &ScriptRunner::Pad},
};
// clang-format on

void ScriptRunner::Frame() { App::Frame(1.0f / static_cast<float>(options_.fps)); }

ScriptRunner::Result ScriptRunner::Bad(const Line& line, const std::string& why) {
    return Fail(line, why + " in \"" + line.text + "\"");
}

ScriptRunner::Result ScriptRunner::Fail(const Line& line, const std::string& message) {
    err_ << "skyward-sim: line " << line.number << ": " << message << "\n";
    return ScriptError;
}

ScriptRunner::Result ScriptRunner::Run(std::istream& script) {
    std::string line;
    int lineNo = 0;
    while (!quit_ && std::getline(script, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        Result r = RunLine(line, lineNo);
        if (r != Ok) return r;
        // The game asked to quit (its exit button): the run ends there, as the application would.
        if (App::quitRequested()) {
            out_ << "{\"quit\":true,\"frame\":" << Time::frameCount << "}\n";
            break;
        }
    }
    return Ok;
}

ScriptRunner::Result ScriptRunner::RunLine(const std::string& text, int lineNo) {
    const std::vector<std::string> words = Split(text);
    if (words.empty()) return Ok;
    const Line line{words, text, lineNo};
    for (const Command& c : kCommands)
        if (words[0] == c.name) return (this->*c.run)(line);
    return Bad(line, "unknown command " + words[0]);
}

ScriptRunner::Result ScriptRunner::Wait(const Line& line) {
    const auto& w = line.words;
    double s;
    // Whole frames of the virtual clock, rounded to the nearest frame; a count past what a long
    // holds would round to nonsense and run nothing.
    constexpr double kMostFrames = 1e18;
    if (w.size() != 2 || !ParseDouble(w[1], s) || s < 0 || s * options_.fps > kMostFrames)
        return Bad(line, "wait needs seconds >= 0 (at most 1e18 frames)");
    long frames = std::lround(s * options_.fps);
    for (long i = 0; i < frames; ++i) Frame();
    return Ok;
}

ScriptRunner::Result ScriptRunner::Frames(const Line& line) {
    const auto& w = line.words;
    long n;
    if (w.size() != 2 || !ParseInt(w[1], n) || n < 0) return Bad(line, "frames needs a count >= 0");
    for (long i = 0; i < n; ++i) Frame();
    return Ok;
}

ScriptRunner::Result ScriptRunner::Press(const Line& line) {
    const auto& w = line.words;
    double x, y;
    if (w.size() != 3 || !ParseDouble(w[1], x) || !ParseDouble(w[2], y)) return Bad(line, "press needs X Y fractions");
    if (x < 0 || x > 1 || y < 0 || y > 1) return Bad(line, "press fractions must lie in [0, 1]");
    Input::SetPointer(true, WindowFractionToView(x, y));
    return Ok;
}

// `place rocket X Y`: the rocket's body to world (X, Y), its velocity and rotation kept, for a
// look at any height without flying there.
ScriptRunner::Result ScriptRunner::Place(const Line& line) {
    const auto& w = line.words;
    double x, y;
    if (w.size() != 4 || w[1] != "rocket" || !ParseDouble(w[2], x) || !ParseDouble(w[3], y))
        return Bad(line, "place needs rocket X Y");
    std::string error;
    if (!PlaceRocket(static_cast<float>(x), static_cast<float>(y), error)) return Fail(line, error);
    return Ok;
}

ScriptRunner::Result ScriptRunner::Release(const Line& line) {
    if (line.words.size() != 1) return Bad(line, "release takes no arguments");
    Input::SetPointer(false, Input::pointerPosition());
    return Ok;
}

ScriptRunner::Result ScriptRunner::KeyCommand(const Line& line) {
    const auto& w = line.words;
    Key k;
    if (w.size() != 3 || !KeyByName(w[1], k) || (w[2] != "down" && w[2] != "up"))
        return Bad(line, "key needs " + KeyNames() + " and down|up");
    Input::SetKey(k, w[2] == "down");
    return Ok;
}

// `pad BUTTON down|up`, `pad axis leftx|lefty V`, `pad plug|unplug`: the virtual pad.
ScriptRunner::Result ScriptRunner::Pad(const Line& line) {
    const auto& w = line.words;
    if (w.size() < 2 || w.size() > 4)
        return Bad(line, "pad needs " + VirtualPad::ButtonNames() + " and down|up, axis leftx|lefty V, plug or unplug");
    std::string value = w.size() > 2 ? w[2] : "";
    if (w.size() == 4) value += " " + w[3];
    std::string error;
    if (!VirtualPad::Command(w[1], value, w.size() > 2, error)) return Bad(line, error);
    return Ok;
}

ScriptRunner::Result ScriptRunner::Click(const Line& line) {
    const auto& w = line.words;
    if (w.size() != 2 && w.size() != 3) return Bad(line, "click needs a handler name and maybe its argument");
    const std::string argument = w.size() == 3 ? w[2] : "";
    const std::string what = w[1] + (argument.empty() ? "" : " " + argument);
    Button* b = UiSystem::FindBoundButton(w[1], argument);
    if (!b) return Fail(line, "no visible button bound to " + what);
    if (!b->IsInteractable()) return Fail(line, "the button bound to " + what + " does not take clicks");
    // A button of a scrolling list is scrolled into view first, as a player would.
    if (ScrollRect* list = ScrollRect::Enclosing(b->gameObject())) list->ScrollIntoView(b->gameObject(), false);
    // Through the real input path: down on its centre for a frame, then up.
    Vector2 centre = UiSystem::ButtonCentre(*b);
    Input::SetPointer(true, centre);
    Frame();
    Input::SetPointer(false, centre);
    Frame();
    return Ok;
}

ScriptRunner::Result ScriptRunner::Wheel(const Line& line) {
    const auto& w = line.words;
    double notches, x = 0, y = 0;
    if ((w.size() != 2 && w.size() != 4) || !ParseDouble(w[1], notches))
        return Bad(line, "wheel needs notches (positive turns away, up a list) and maybe X Y fractions");
    if (w.size() == 4) {
        if (!ParseDouble(w[2], x) || !ParseDouble(w[3], y) || x < 0 || x > 1 || y < 0 || y > 1)
            return Bad(line, "wheel fractions must lie in [0, 1]");
        Input::MovePointer(WindowFractionToView(x, y));
    }
    Input::AddWheel(static_cast<float>(notches));
    Frame();
    return Ok;
}

ScriptRunner::Result ScriptRunner::Restart(const Line& line) {
    if (line.words.size() != 1) return Bad(line, "restart takes no arguments");
    // As if the application were closed and opened again on the same data folder.
    StopGame();
    Input::Reset();
    UiSystem::ResetInput();
    Random::InitState(options_.seed);
    StartGame();
    return Ok;
}

ScriptRunner::Result ScriptRunner::DumpCommand(const Line& line) {
    const auto& w = line.words;
    if (w.size() != 2) return Bad(line, "dump needs one target");
    JsonValue outLine;
    if (!BuildDumpLine(w[1], outLine))
        return Fail(line, "unknown dump target " + w[1] + " (targets: " + DumpTargetList() + ")");
    out_ << outLine.Dump() << "\n";
    out_.flush();
    return Ok;
}

ScriptRunner::Result ScriptRunner::Expect(const Line& line) {
    const auto& w = line.words;
    if (w.size() < 5) return Bad(line, "expect needs TARGET KEY OP VALUE");
    JsonValue fields = JsonObject{};
    if (!BuildDump(w[1], fields))
        return Fail(line, "unknown dump target " + w[1] + " (targets: " + DumpTargetList() + ")");
    const std::string& op = w[3];
    if (op != "==" && op != "!=" && op != "<" && op != "<=" && op != ">" && op != ">=")
        return Bad(line, "expect operator must be one of == != < <= > >=");
    std::string expected = w[4];
    for (size_t i = 5; i < w.size(); ++i) expected += " " + w[i];
    const JsonValue* actual = fields.Find(w[2]);
    if (!actual) return Fail(line, "dump " + w[1] + " has no field " + w[2]);
    std::string shown;
    if (!Compare(*actual, op, expected, shown)) {
        err_ << "skyward-sim: line " << line.number << ": expectation failed: " << w[1] << "." << w[2] << " = " << shown
             << ", expected " << op << " " << expected << " (frame " << Time::frameCount << ", time " << Time::time
             << ")\n";
        return ExpectFailed;
    }
    return Ok;
}

ScriptRunner::Result ScriptRunner::Screenshot(const Line& line) {
    const auto& w = line.words;
    if (w.size() != 2) return Bad(line, "screenshot needs a file name");
    RenderSystem::RenderFrame();
    if (!App::SaveScreenshot(w[1])) return Fail(line, "could not write " + w[1]);
    return Ok;
}

// What the next rewarded-video request does: load and play to its end (the default), fail to
// load, or load and be closed by the viewer half-way. It holds for that one request.
ScriptRunner::Result ScriptRunner::Ads(const Line& line) {
    const auto& w = line.words;
    using Next = MobileAds::NextRequest;
    static const std::pair<const char*, Next> kOutcomes[] = {
        {"loaded", Next::PlayToEnd}, {"fail", Next::FailToLoad}, {"close-early", Next::CloseEarly}};
    if (w.size() == 2)
        for (const auto& [name, next] : kOutcomes)
            if (w[1] == name) {
                MobileAds::SetNextRequest(next);
                return Ok;
            }
    return Bad(line, "ads needs loaded|fail|close-early");
}

ScriptRunner::Result ScriptRunner::Quit(const Line&) {
    quit_ = true;
    return Ok;
}
