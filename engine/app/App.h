#pragma once
// The application: SDL start-up, the window (or a headless memory surface), the main loop.
#include <optional>
#include <string>

#include "engine/platform/Screen.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

struct AppOptions {
    std::string title = "Skyward";
    int width = 540;  // window size in points (headless: pixels)
    int height = 960;
    bool headless = false;  // software renderer into memory, no window, no audio device needed
    bool audio = true;
    // Fullscreen or windowed from the start; unset, the window comes back as it was left.
    std::optional<bool> fullscreen;
};

class App {
public:
    static bool Init(const AppOptions& options);
    static void Shutdown();
    // Real-time loop: events, one frame per display refresh (vsync, or a sleep), until quit.
    // In a browser the page drives the loop: this returns at once and frames go on after main.
    static void Run();
    // One frame of dt seconds; the window events are pumped first unless headless.
    static void Frame(float dt);
    static void Quit() { quit_ = true; }
    // Whether quitting means anything: a page in a browser has nothing to go back to.
    static constexpr bool canQuit() {
#ifdef __EMSCRIPTEN__
        return false;
#else
        return true;
#endif
    }
    static bool quitRequested() { return quit_; }
    static bool headless() { return headless_; }
    static SDL_Renderer* renderer() { return renderer_; }
    static SDL_Window* window() { return window_; }
    // Writes the last rendered frame (the whole drawable) as a PNG.
    static bool SaveScreenshot(const std::string& path);
    // A borderless fullscreen window on the display the window is on, or back to the window.
    static void ToggleFullscreen();
    static bool fullscreen();
    // Set by a scene steered by keys or pad (a flight under way): the mouse pointer hides while
    // the keyboard or a pad was used last, and shows again as soon as the mouse moves.
    static void SetPointerHidesForKeys(bool hides) { pointerHidesForKeys_ = hides; }
    static bool pointerHidden() { return pointerHidden_; }
    // The window lost the focus, the application went to the background or the page was hidden
    // (or, in a browser, the phone was turned on its side): held input lets go, a flight pauses.
    static void OnFocusLost();

private:
    static void PumpEvents();
    static void RenderIfChanged();
    static void UpdateDrawableSize();
    static bool OpenWindow(const AppOptions& options);
    static void RememberWindow();
    static void SetFullscreen(bool on);
    static void UpdatePointerVisibility();

    static inline SDL_Window* window_ = nullptr;
    static inline SDL_Renderer* renderer_ = nullptr;
    static inline SDL_Surface* surface_ = nullptr;  // headless target
    static inline bool headless_ = false;
    static inline bool quit_ = false;
    static inline bool vsync_ = false;
    static inline bool framePending_ = false;  // drawn this frame, to be presented
    static inline bool shownFirstFrame_ = false;
    static inline bool forceRedraw_ = true;  // the window needs a full frame whatever changed
    static inline unsigned long long lastSignature_ = 0;
    static inline PixelRect windowed_;  // the window's place the last time it was not fullscreen
    static inline bool startFullscreen_ = false;
    static inline bool pointerHidesForKeys_ = false;
    static inline bool pointerHidden_ = false;
};

}  // namespace engine
