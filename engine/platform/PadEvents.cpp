#include "engine/platform/PadEvents.h"

#include <SDL.h>

#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/AppFocus.h"
#include "engine/platform/Input.h"

namespace engine {

namespace {

struct Pad {
    SDL_GameController* controller = nullptr;  // null for a pad known only from its events (tests)
    bool buttons[SDL_CONTROLLER_BUTTON_MAX] = {};
    float x = 0.0f, y = 0.0f;  // the left stick, -1..1, y down
    int stepX = 0, stepY = 0;  // where it points, after the dead zone
};

std::map<SDL_JoystickID, Pad> g_pads;
SDL_JoystickID g_lastUsed = -1;

struct ButtonKey {
    SDL_GameControllerButton button;
    Key key;
};
constexpr ButtonKey kButtonKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::Enter},
    {SDL_CONTROLLER_BUTTON_B, Key::Escape},
    {SDL_CONTROLLER_BUTTON_START, Key::Pause},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PageUp},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PageDown},
};

// Every pad together: a key is held while any pad holds it.
void FeedInput() {
    bool held[static_cast<int>(Key::Count)] = {};
    auto hold = [&](Key k) { held[static_cast<int>(k)] = true; };
    for (const auto& [id, pad] : g_pads) {
        for (const ButtonKey& bk : kButtonKeys)
            if (pad.buttons[bk.button]) hold(bk.key);
        if (pad.stepX != 0) hold(pad.stepX < 0 ? Key::Left : Key::Right);
        // Up and down only where the stick leans more that way, so a push to the side that
        // drifts a little down steers without also stepping through a menu.
        if (pad.stepY != 0 && (pad.stepX == 0 || std::fabs(pad.y) > std::fabs(pad.x)))
            hold(pad.stepY < 0 ? Key::Up : Key::Down);
    }
    // The stick's keys are the d-pad's, so the buttons' table names every key a pad can hold.
    for (const ButtonKey& bk : kButtonKeys) Input::SetPadKey(bk.key, held[static_cast<int>(bk.key)]);
}

float AxisValue(Sint16 raw) { return std::fmax(-1.0f, static_cast<float>(raw) / 32767.0f); }

void Open(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        LogInfo("gamepad %d could not be opened: %s", deviceIndex, SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    Pad& pad = g_pads[id];
    if (pad.controller) {
        SDL_GameControllerClose(c);  // already open: SDL reports pads present at start twice
        return;
    }
    pad.controller = c;
    const char* name = SDL_GameControllerName(c);
    LogInfo("gamepad connected: %s", name ? name : "(unnamed)");
}

void Close(SDL_JoystickID id) {
    auto it = g_pads.find(id);
    if (it == g_pads.end()) return;
    if (it->second.controller) SDL_GameControllerClose(it->second.controller);
    g_pads.erase(it);
    if (g_lastUsed == id) g_lastUsed = -1;
    LogInfo("gamepad disconnected");
    Input::ResetPad();
    FeedInput();
    // Whoever was steering with it can no longer: a flight pauses as when the window loses focus.
    AppFocus::NotifyFocusLost();
}

}  // namespace

int PadEvents::StickDirection(float value, int before) {
    const float size = std::fabs(value);
    const int sign = value < 0.0f ? -1 : 1;
    if (size >= kPressAt) return sign;
    if (size < kReleaseAt) return 0;
    return before == sign ? before : 0;
}

void PadEvents::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED: Close(e.cdevice.which); return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            if (e.cbutton.button >= SDL_CONTROLLER_BUTTON_MAX) return;
            Pad& pad = g_pads[e.cbutton.which];
            pad.buttons[e.cbutton.button] = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (e.type == SDL_CONTROLLERBUTTONDOWN) g_lastUsed = e.cbutton.which;
            FeedInput();
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
            Pad& pad = g_pads[e.caxis.which];
            const float v = AxisValue(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                pad.x = v;
                pad.stepX = StickDirection(v, pad.stepX);
            } else {
                pad.y = v;
                pad.stepY = StickDirection(v, pad.stepY);
            }
            if (pad.stepX != 0 || pad.stepY != 0) g_lastUsed = e.caxis.which;
            FeedInput();
            return;
        }
        default: return;
    }
}

bool PadEvents::Rumble(float strength, unsigned lengthMs) {
    const Uint16 power = static_cast<Uint16>(std::fmin(std::fmax(strength, 0.0f), 1.0f) * 65535.0f);
    auto rumble = [&](const Pad& pad) {
        return pad.controller && SDL_GameControllerHasRumble(pad.controller) == SDL_TRUE &&
               SDL_GameControllerRumble(pad.controller, power, power, lengthMs) == 0;
    };
    if (auto it = g_pads.find(g_lastUsed); it != g_pads.end() && rumble(it->second)) return true;
    for (const auto& [id, pad] : g_pads)
        if (rumble(pad)) return true;
    return false;
}

void PadEvents::Shutdown() {
    for (auto& [id, pad] : g_pads)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
    g_pads.clear();
    g_lastUsed = -1;
    Input::ResetPad();
}

}  // namespace engine
