/*
 * Filters SDL events down to one pointer and hands Input positions already converted to game-view
 * pixels. The mouse and touch paths both end in SetPointer for a press or release and MovePointer
 * for motion, while fingerDown_ and finger_ carry the tracked touch from one event to the next.
 */
#include "engine/platform/PointerEvents.h"

#include <SDL.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
// Window points to game-view pixels, bottom-left origin.
Vector2 ToViewPixels(float windowX, float windowY) {
    float density = Screen::pixelDensity();
    PixelRect v = Screen::view();
    float px = windowX * density - static_cast<float>(v.x);
    float py = windowY * density - static_cast<float>(v.y);
    // SDL counts y down from the top, so it is flipped within the view: with a view 1920 high at
    // v.y 0 and a density of 2, window y 100 gives 1720.
    return {px, static_cast<float>(v.h) - py};
}

Vector2 MouseAt(int x, int y) { return ToViewPixels(static_cast<float>(x), static_cast<float>(y)); }
}  // namespace

void PointerEvents::Handle(const SDL_Event& e, int windowW, int windowH) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            Input::SetPointer(e.type == SDL_MOUSEBUTTONDOWN, MouseAt(e.button.x, e.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::MovePointer(MouseAt(e.motion.x, e.motion.y));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            const long long id = static_cast<long long>(e.tfinger.fingerId);
            Vector2 at =
                ToViewPixels(e.tfinger.x * static_cast<float>(windowW), e.tfinger.y * static_cast<float>(windowH));
            if (e.type == SDL_FINGERDOWN) {
                if (fingerDown_) return;
                fingerDown_ = true;
                // Later events are matched against this id, so lifting another finger does not end
                // the press.
                finger_ = id;
                Input::SetPointer(true, at);
            } else if (fingerDown_ && id == finger_) {
                if (e.type == SDL_FINGERUP) {
                    fingerDown_ = false;
                    Input::SetPointer(false, at);
                } else {
                    Input::MovePointer(at);
                }
            }
            return;
        }
        default: return;
    }
}

}  // namespace engine
