#include "engine/platform/Vibration.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/PadEvents.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/Browser.h"
#endif

namespace engine {

namespace {
constexpr float kStrength = 0.75f;
constexpr Uint32 kLengthMs = 400;
SDL_Haptic* g_haptic = nullptr;
}  // namespace

bool Vibration::OpenDevice() {
    // Only where the app started the haptic subsystem: headless runs and tests never touch devices.
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0) {
        g_haptic = nullptr;  // SDL shut down under us, taking the device with it
        return false;
    }
    if (g_haptic) return true;
    // Looked up again on every call until found, so a pad plugged in later is used.
    if (SDL_NumHaptics() <= 0) return false;
    SDL_Haptic* h = SDL_HapticOpen(0);
    if (!h) return false;
    if (SDL_HapticRumbleSupported(h) != SDL_TRUE || SDL_HapticRumbleInit(h) != 0) {
        SDL_HapticClose(h);
        return false;
    }
    g_haptic = h;
    return true;
}

void Vibration::Vibrate() {
    ++count_;
    // The pad in the player's hands first, where it has a motor (a desktop browser may claim to
    // vibrate a device that has no motor); then the phone itself, or the first haptic device.
    if (PadEvents::Rumble(kStrength, kLengthMs)) return;
#ifdef __EMSCRIPTEN__
    if (Browser::Vibrate(kLengthMs)) return;
#endif
    if (OpenDevice()) {
        if (SDL_HapticRumblePlay(g_haptic, kStrength, kLengthMs) == 0) return;
        // Unplugged, most likely: look for a device again next time.
        LogInfo("haptic rumble failed: %s", SDL_GetError());
        SDL_HapticClose(g_haptic);
        g_haptic = nullptr;
    }
    LogInfo("vibrate (no haptic device)");
}

void Vibration::Shutdown() {
    if (g_haptic && SDL_WasInit(SDL_INIT_HAPTIC) != 0) SDL_HapticClose(g_haptic);
    g_haptic = nullptr;
}

}  // namespace engine
