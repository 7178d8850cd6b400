#include "engine/platform/web/Browser.h"

#include <emscripten.h>

#include "engine/platform/AppFocus.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Screen.h"

// Defined in browser.js, linked into the page's script.
extern "C" {
void skyward_mount_data(const char* folder, void (*ready)());
void skyward_flush_data();
void skyward_first_frame();
void skyward_quit();
void skyward_fail(const char* why);
int skyward_vibrate(unsigned ms);
void skyward_keep_awake(int on);
}

namespace engine::Browser {

namespace {
void (*g_frame)(float) = nullptr;
bool (*g_quitRequested)() = nullptr;
double g_lastMs = 0.0;
bool g_firstFrameDone = false;
void (*g_afterFrame)() = nullptr;
int g_keepAwake = -1;      // not yet told
SafeInsets g_cssInsets{};  // what the page measured, in CSS pixels
SafeInsets g_appliedInsets{};
float g_appliedDensity = 0.0f;
}  // namespace

// The page's insets in drawable pixels, passed on when they or the density changed.
void FollowSafeInsets() {
    const float density = Screen::pixelDensity();
    const SafeInsets& c = g_cssInsets;
    const SafeInsets& a = g_appliedInsets;
    if (density == g_appliedDensity && c.top == a.top && c.bottom == a.bottom && c.left == a.left && c.right == a.right)
        return;
    g_appliedDensity = density;
    g_appliedInsets = c;
    Screen::SetSafeInsets({c.top * density, c.bottom * density, c.left * density, c.right * density});
}

namespace {

void LoopBody() {
    double now = emscripten_get_now();
    // The very first frame counts one refresh; a tab that was hidden comes back with a long gap,
    // which the engine's frame cap trims.
    float dt = g_lastMs > 0.0 ? static_cast<float>((now - g_lastMs) / 1000.0) : 1.0f / 60.0f;
    g_lastMs = now;
    FollowSafeInsets();
    g_frame(dt);
    if (g_afterFrame) g_afterFrame();
    if (!g_firstFrameDone) {
        g_firstFrameDone = true;
        skyward_first_frame();
    }
    if (g_quitRequested()) {
        emscripten_cancel_main_loop();
        skyward_quit();
    }
}
}  // namespace

void LoadDataFolder(const std::string& folder, void (*ready)()) {
    DataFiles::SetAfterWriteHook(skyward_flush_data);
    skyward_mount_data(folder.c_str(), ready);
    // The mount point exists now (its stored files arrive before `ready`).
    DataFiles::SetFolder(folder);
}

void RunMainLoop(void (*frame)(float dt), bool (*quitRequested)()) {
    g_frame = frame;
    g_quitRequested = quitRequested;
    // 0 frames per second: the browser's requestAnimationFrame paces the loop, so nothing waits
    // or spins between frames and a hidden tab costs nothing.
    emscripten_set_main_loop(LoopBody, 0, 0);
}

void SetAfterFrame(void (*afterFrame)()) { g_afterFrame = afterFrame; }

void KeepAwake(bool on) {
    if (g_keepAwake == static_cast<int>(on)) return;
    g_keepAwake = static_cast<int>(on);
    skyward_keep_awake(g_keepAwake);
}

bool Vibrate(unsigned ms) { return skyward_vibrate(ms) != 0; }

void Fail(const char* why) { skyward_fail(why); }

}  // namespace engine::Browser

// The page tells what notches and rounded corners cover at each edge, in CSS pixels; a scene
// built after that keeps its interface clear of them.
extern "C" EMSCRIPTEN_KEEPALIVE void skyward_set_safe_insets(float top, float bottom, float left, float right) {
    engine::Browser::g_cssInsets = {top, bottom, left, right};
}

// The page calls this when the player can no longer play as the game expects (a phone turned on
// its side): as when the tab is hidden, held input lets go and a flight pauses itself.
extern "C" EMSCRIPTEN_KEEPALIVE void skyward_look_away() { engine::AppFocus::LookAway(); }
