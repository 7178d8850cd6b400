#include "VirtualPad.h"

#include <SDL.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/platform/PadEvents.h"

namespace {

// A made-up vendor and product, and only they may be a game controller here: a real pad plugged
// into the machine running the tests must not play along.
constexpr Uint16 kVendor = 0x5357;
constexpr Uint16 kProduct = 0x0001;
constexpr const char* kOnlyThisPad = "0x5357/0x0001";

SDL_Joystick* g_joystick = nullptr;
int g_rumbles = 0;

// The pad has a motor: the game's rumbles are counted.
int CountRumble(void*, Uint16 low, Uint16 high) {
    if (low > 0 || high > 0) ++g_rumbles;
    return 0;
}

struct ButtonName {
    const char* name;
    SDL_GameControllerButton button;
};
constexpr ButtonName kButtons[] = {
    {"a", SDL_CONTROLLER_BUTTON_A},
    {"b", SDL_CONTROLLER_BUTTON_B},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"dpad-left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"dpad-right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {"dpad-up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"dpad-down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"leftshoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"rightshoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
};

// Button i of the virtual joystick is SDL's controller button i, axis i its axis i.
std::string Mapping(SDL_JoystickGUID guid) {
    char text[64];
    SDL_JoystickGetGUIDString(guid, text, sizeof text);
    std::string m = std::string(text) + ",Skyward driver pad,";
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b)))
            m += std::string(name) + ":b" + std::to_string(b) + ",";
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        if (const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a)))
            m += std::string(name) + ":a" + std::to_string(a) + ",";
    return m;
}

bool Plug(std::string& error) {
    if (g_joystick) return true;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, kOnlyThisPad);
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            error = std::string("no game controller support: ") + SDL_GetError();
            return false;
        }
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = kVendor;
    desc.product_id = kProduct;
    desc.name = "Skyward driver pad";
    desc.Rumble = CountRumble;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        error = std::string("no virtual pad: ") + SDL_GetError();
        return false;
    }
    if (SDL_GameControllerAddMapping(Mapping(SDL_JoystickGetDeviceGUID(index)).c_str()) < 0 ||
        SDL_IsGameController(index) != SDL_TRUE) {
        error = std::string("the virtual pad is no game controller: ") + SDL_GetError();
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    g_joystick = SDL_JoystickOpen(index);
    if (!g_joystick) {
        error = std::string("the virtual pad would not open: ") + SDL_GetError();
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    VirtualPad::Deliver();
    return true;
}

void Unplug() {
    if (!g_joystick) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(g_joystick);
    SDL_JoystickClose(g_joystick);
    g_joystick = nullptr;
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    VirtualPad::Deliver();
}

bool ParseAxis(const std::string& s, float& out) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0' || !std::isfinite(v) || v < -1.0 || v > 1.0) return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace

std::string VirtualPad::ButtonNames() {
    std::string names;
    for (const ButtonName& b : kButtons) names += (names.empty() ? "" : "|") + std::string(b.name);
    return names;
}

bool VirtualPad::Command(const std::string& what, const std::string& value, bool hasValue, std::string& error) {
    if (what == "plug" || what == "unplug") {
        if (hasValue) {
            error = "pad " + what + " takes nothing more";
            return false;
        }
        if (what == "plug") return Plug(error);
        Unplug();
        return true;
    }
    if (what == "axis") {
        // `value` is "leftx V" or "lefty V", joined by the caller.
        const auto space = value.find(' ');
        const std::string axisName = value.substr(0, space);
        float v = 0.0f;
        if (space == std::string::npos || (axisName != "leftx" && axisName != "lefty") ||
            !ParseAxis(value.substr(space + 1), v)) {
            error = "pad axis needs leftx|lefty and a value from -1 to 1";
            return false;
        }
        if (!Plug(error)) return false;
        const auto axis = axisName == "leftx" ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY;
        const auto raw = static_cast<Sint16>(std::lround(v * 32767.0f));
        SDL_JoystickSetVirtualAxis(g_joystick, axis, raw);
        Deliver();
        return true;
    }
    for (const ButtonName& b : kButtons)
        if (what == b.name) {
            if (!hasValue || (value != "down" && value != "up")) break;
            if (!Plug(error)) return false;
            SDL_JoystickSetVirtualButton(g_joystick, b.button, value == "down" ? SDL_PRESSED : SDL_RELEASED);
            Deliver();
            return true;
        }
    error = "pad needs " + ButtonNames() + " and down|up, axis leftx|lefty V, plug or unplug";
    return false;
}

void VirtualPad::Deliver() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    // The virtual joystick reports what was set on its next update; SDL turns that into
    // controller events.
    SDL_GameControllerUpdate();
    SDL_PumpEvents();
    SDL_Event events[32];
    int n = 0;
    while ((n = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED)) > 0)
        for (int i = 0; i < n; ++i) engine::PadEvents::Handle(events[i]);
    // The joystick layer's own copies of them: nobody reads those.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
}

void VirtualPad::Dump(JsonValue& out) {
    out.Set("plugged", g_joystick != nullptr);
    out.Set("rumbles", g_rumbles);
}

void VirtualPad::Shutdown() {
    Unplug();
    engine::PadEvents::Shutdown();
}
