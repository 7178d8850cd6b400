#include "engine/app/App.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <vector>

#include "engine/app/AdsMobileAds.h"
#include "engine/app/AdsStandIn.h"
#include "engine/app/FrameSignature.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SampleCache.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AppFocus.h"
#include "engine/platform/Input.h"
#include "engine/platform/PadEvents.h"
#include "engine/platform/PointerEvents.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowMemory.h"
#include "engine/render/RenderSystem.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/Browser.h"
#endif

namespace engine {

namespace {
bool KeyFor(SDL_Keycode code, Key& out) {
    switch (code) {
        case SDLK_LEFT:
        case SDLK_a: out = Key::Left; return true;
        case SDLK_RIGHT:
        case SDLK_d: out = Key::Right; return true;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's back button goes back like Escape
        case SDLK_p: out = Key::Escape; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: out = Key::Enter; return true;
        case SDLK_UP:
        case SDLK_w: out = Key::Up; return true;
        case SDLK_DOWN:
        case SDLK_s: out = Key::Down; return true;
        case SDLK_TAB: out = Key::Tab; return true;
        case SDLK_PAGEUP: out = Key::PageUp; return true;
        case SDLK_PAGEDOWN: out = Key::PageDown; return true;
        case SDLK_HOME: out = Key::Home; return true;
        case SDLK_END: out = Key::End; return true;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: out = Key::Shift; return true;
        default: return false;
    }
}

constexpr Uint32 kFullscreenFlag = SDL_WINDOW_FULLSCREEN_DESKTOP;

#ifndef __EMSCRIPTEN__  // in a page, F11 and the page's place belong to the browser
// F11, or Enter with Alt held (and no other modifier).
bool TogglesFullscreen(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_F11) return true;
    const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    const Uint16 mod = key.keysym.mod;
    return enter && (mod & KMOD_ALT) != 0 && (mod & (KMOD_CTRL | KMOD_SHIFT | KMOD_GUI)) == 0;
}

std::vector<PixelRect> DisplayBounds() {
    std::vector<PixelRect> out;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayBounds(i, &r) == 0) out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}
#endif
}  // namespace

bool App::OpenWindow(const AppOptions& options) {
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = options.width, h = options.height;
    bool fullscreen = false;
#ifndef __EMSCRIPTEN__
    if (std::optional<WindowPlace> place = WindowMemory::Load()) {
        if (WindowMemory::Fits(place->rect, DisplayBounds())) {
            x = place->rect.x;
            y = place->rect.y;
            w = place->rect.w;
            h = place->rect.h;
            fullscreen = place->fullscreen;
        } else {
            LogInfo("the window's remembered place (%dx%d at %d,%d) fits no display now: it opens as new",
                    place->rect.w, place->rect.h, place->rect.x, place->rect.y);
        }
    }
#endif
    fullscreen = options.fullscreen.value_or(fullscreen);
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (!window_) {
        LogError("SDL_CreateWindow failed: %s", SDL_GetError());
        return false;
    }
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    startFullscreen_ = fullscreen;
    return true;
}

void App::SetFullscreen(bool on) {
    if (on) {
        // The window itself is made borderless and as large as its display first: that is what
        // fullscreen looks like where no window manager takes SDL's request (a bare X server, a
        // kiosk), and a window manager that does take it starts from the same place.
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) == 0) {
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
        }
        if (SDL_SetWindowFullscreen(window_, kFullscreenFlag) != 0) LogInfo("fullscreen failed: %s", SDL_GetError());
    } else {
        if (SDL_SetWindowFullscreen(window_, 0) != 0) LogInfo("leaving fullscreen failed: %s", SDL_GetError());
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    UpdateDrawableSize();
    forceRedraw_ = true;
}

bool App::fullscreen() { return window_ && (SDL_GetWindowFlags(window_) & kFullscreenFlag) == kFullscreenFlag; }

void App::ToggleFullscreen() {
    if (!window_) return;
    const bool entering = !fullscreen();
    if (entering) {
        // The place to come back to, and to remember while fullscreen.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    SetFullscreen(entering);
}

void App::RememberWindow() {
#ifndef __EMSCRIPTEN__
    if (!window_) return;
    WindowPlace place;
    place.fullscreen = fullscreen();
    place.rect = windowed_;
    if (!place.fullscreen) {
        SDL_GetWindowPosition(window_, &place.rect.x, &place.rect.y);
        SDL_GetWindowSize(window_, &place.rect.w, &place.rect.h);
    }
    place.display = SDL_GetWindowDisplayIndex(window_);
    if (!WindowMemory::Store(place)) LogInfo("the window's place could not be saved");
#endif
}

void App::UpdatePointerVisibility() {
    const bool hide = pointerHidesForKeys_ && Input::lastDevice() != InputDevice::Pointer;
    if (hide == pointerHidden_) return;
    pointerHidden_ = hide;
    if (window_) SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
}

bool App::Init(const AppOptions& options) {
    headless_ = options.headless;
    quit_ = false;
    // Sprites drawn at a size between their cached buckets are filtered, in a window and headless.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (headless_) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    Uint32 flags = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
    if (SDL_Init(flags) != 0) {
        LogError("SDL_Init failed: %s", SDL_GetError());
        return false;
    }
    if (!headless_) {
        // Apart: a platform without haptics (a browser) still has gamepads.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogInfo("no gamepads: %s", SDL_GetError());
        SDL_InitSubSystem(SDL_INIT_HAPTIC);
    }
    if (TTF_Init() != 0) LogError("TTF_Init failed: %s", TTF_GetError());
    IMG_Init(IMG_INIT_PNG);

    if (headless_) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) {
            LogError("headless surface failed: %s", SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        if (!OpenWindow(options)) return false;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        SDL_RendererInfo info{};
        if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
            vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        // Only now: a renderer may make the window anew (for OpenGL), at its first place and size.
        if (renderer_ && startFullscreen_) SetFullscreen(true);
    }
    if (!renderer_) {
        LogError("no renderer: %s", SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdateDrawableSize();
    RenderSystem::Init(renderer_);
    World::SetRenderHook([] { RenderIfChanged(); });
    // Sound for the real game. Opening the device (ALSA may take a tenth of a second to find
    // there is none) and making the samples (from the per-user cache, or the synthesiser) happen
    // on a worker thread, so the first frame waits for neither. Without a device (the driver)
    // sources keep their state on the clock silently and no sample is ever made.
    if (options.audio) {
#ifndef __EMSCRIPTEN__  // a page's files live in memory: a cache there would only cost memory
        SampleCache::SetFolder(SampleCache::DefaultFolder());
#endif
        AudioLibrary::Prepare([] { return AudioSystem::Init(); });
    }
    return true;
}

void App::Shutdown() {
    RememberWindow();
    PadEvents::Shutdown();
    AudioSystem::Shutdown();
    RenderSystem::Shutdown();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    window_ = nullptr;
    surface_ = nullptr;
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

void App::UpdateDrawableSize() {
    int w = 0, h = 0;
    float density = 1.0f;
    if (headless_) {
        w = surface_->w;
        h = surface_->h;
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww > 0) density = static_cast<float>(w) / static_cast<float>(ww);
    }
    PixelRect before = Screen::drawable();
    float densityBefore = Screen::pixelDensity();
    Screen::SetDrawableSize(w, h, density);
    if (!(before == Screen::drawable()) || densityBefore != density) RenderSystem::OnResize();
}

void App::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    UpdateDrawableSize();
                // A page in a browser tab that is hidden reports it as the window hidden.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    OnFocusLost();
                // Anything that may have spoilt the window's pixels asks for a fresh frame.
                forceRedraw_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND: OnFocusLost(); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                int w = 0, h = 0;
                SDL_GetWindowSize(window_, &w, &h);
                PointerEvents::Handle(e, w, h);
                break;
            }
            case SDL_MOUSEWHEEL: {
                float notches = e.wheel.preciseY;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                Input::AddWheel(notches);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
            case SDL_CONTROLLERAXISMOTION: PadEvents::Handle(e); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
#ifndef __EMSCRIPTEN__
                // Alt+Enter toggles fullscreen and presses nothing; Escape never leaves it.
                if (TogglesFullscreen(e.key)) {
                    if (e.type == SDL_KEYDOWN && !e.key.repeat) ToggleFullscreen();
                    break;
                }
#endif
                Key k;
                if (!e.key.repeat && KeyFor(e.key.keysym.sym, k)) Input::SetKey(k, e.type == SDL_KEYDOWN);
                break;
            }
            default: break;
        }
    }
}

void App::OnFocusLost() { AppFocus::LookAway(); }

void App::Frame(float dt) {
    if (!headless_) PumpEvents();
    // Ads answer on the main loop, on real frame time, so a video plays on while the game pauses.
    MobileAds::Pump(dt);
    World::RunFrame(dt);
    UpdatePointerVisibility();
    if (!headless_ && framePending_) {
        SDL_RenderPresent(renderer_);
        // Start-up is measured to here (the start-up benchmark waits for this line).
        if (!shownFirstFrame_)
            LogInfo("first frame shown %llu ms after SDL started", static_cast<unsigned long long>(SDL_GetTicks64()));
        shownFirstFrame_ = true;
    }
#ifdef __EMSCRIPTEN__
    // The page's sounds are made after its first frame, a clip a frame.
    if (shownFirstFrame_) AudioLibrary::PrepareNext();
#endif
    framePending_ = false;
    // Presses and releases belong to the frame after they arrive (from window events or the
    // driver's script lines): they are cleared once that frame has seen them.
    Input::BeginFrame();
}

void App::RenderIfChanged() {
    // A window frame that would show exactly what is on screen already is neither drawn nor
    // presented. The stand-in video counts down on its own, so it always draws.
    if (!headless_ && !forceRedraw_ && !AdsStandIn::IsShowing()) {
        std::uint64_t signature = FrameSignature::Compute();
        if (signature == lastSignature_) return;
        lastSignature_ = signature;
    }
    RenderSystem::RenderFrame();
    // SDL rewrites every finger position it queues into fractions of the renderer's viewport of
    // the moment (mouse positions it leaves alone). Between frames the viewport is the whole
    // drawable, so fingers arrive as fractions of the window, just as the mouse arrives in
    // window points, whatever viewport the frame drew with last.
    SDL_RenderSetViewport(renderer_, nullptr);
    framePending_ = true;
    forceRedraw_ = false;
}

void App::Run() {
#ifdef __EMSCRIPTEN__
    // The page paces the frames and keeps calling after this returns.
    Browser::RunMainLoop(Frame, quitRequested);
#else
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    int refresh = 60;
    SDL_DisplayMode mode;
    if (window_ && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0)
        refresh = mode.refresh_rate;
    const double frameBudget = 1.0 / refresh;
    while (!quit_) {
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / static_cast<double>(freq);
        last = now;
        Frame(static_cast<float>(dt));
        // With vsync the present already waited; without it (or where a driver ignores it) sleep
        // out the rest of the refresh instead of spinning.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
        double left = frameBudget - spent;
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    }
#endif
}

bool App::SaveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    // The whole drawable, bars included, whatever viewport the last frame left set.
    SDL_RenderSetViewport(renderer_, nullptr);
    int w = Screen::drawable().w, h = Screen::drawable().h;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) LogError("screenshot %s failed: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
