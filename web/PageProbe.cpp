// What the page lets its browser test ask the running game. Read-only: the scripted driver's
// dumps (same targets, same fields) and where on the page a button is, so a test taps the real
// button wherever a layout puts it. Called from JavaScript (Module.ccall).
#include <emscripten.h>

#include <string>

#include "JsonValue.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "tools/skyward-sim/Dumps.h"

namespace {
// The answer stays valid until the next call.
std::string g_answer;

const char* Answer(const JsonValue& value) {
    g_answer = value.Dump();
    return g_answer.c_str();
}
}  // namespace

extern "C" {

// One driver dump as a JSON object, with the frame and the game time; null for an unknown target.
EMSCRIPTEN_KEEPALIVE const char* skyward_dump(const char* target) {
    JsonValue line;
    if (!BuildDumpLine(target, line)) return Answer(JsonValue());
    return Answer(line);
}

// The centre of the visible, interactable button bound to `handler`, in CSS pixels from the
// canvas's top-left corner ({"x":..,"y":..}); null when there is none.
EMSCRIPTEN_KEEPALIVE const char* skyward_button(const char* handler) {
    engine::Button* b = engine::UiSystem::FindButton(handler);
    if (!b) return Answer(JsonValue());
    engine::Vector2 centre = engine::UiSystem::ButtonCentre(*b);  // game-view pixels, bottom-left
    engine::PixelRect view = engine::Screen::view();
    float density = engine::Screen::pixelDensity();
    JsonValue out = JsonObject{};
    out.Set("x", (static_cast<float>(view.x) + centre.x) / density);
    out.Set("y", (static_cast<float>(view.y + view.h) - centre.y) / density);
    return Answer(out);
}

// The game view and the drawable it sits in, in drawable pixels ({"view":{x,y,w,h},"drawable":{..}}),
// and the safe area in view pixels from the bottom-left ("safe").
EMSCRIPTEN_KEEPALIVE const char* skyward_view() {
    auto rect = [](engine::PixelRect r) {
        JsonValue out = JsonObject{};
        out.Set("x", r.x);
        out.Set("y", r.y);
        out.Set("w", r.w);
        out.Set("h", r.h);
        return out;
    };
    JsonValue out = JsonObject{};
    out.Set("view", rect(engine::Screen::view()));
    out.Set("drawable", rect(engine::Screen::drawable()));
    const engine::Rect safe = engine::Screen::safeArea();
    JsonValue area = JsonObject{};
    area.Set("x", safe.x);
    area.Set("y", safe.y);
    area.Set("w", safe.width);
    area.Set("h", safe.height);
    out.Set("safe", area);
    return Answer(out);
}
}
