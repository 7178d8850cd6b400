#pragma once
// The window's mouse and finger events, turned into Input's one primary pointer: the left mouse
// button, or the first finger on the screen until it lifts (a second finger meanwhile is
// ignored). SDL also reports every touch as mouse events, and can report the mouse as touches;
// those copies are dropped, so a tap is one press and steering by finger is exactly steering
// by mouse.
union SDL_Event;

namespace engine {

class PointerEvents {
public:
    // Feeds `e` to Input if it is a pointer event. The window measures windowW x windowH points
    // (fingers come in fractions of it).
    static void Handle(const SDL_Event& e, int windowW, int windowH);
    // Forgets the finger on the screen, with Input::Reset (focus lost, page hidden).
    static void Reset() { fingerDown_ = false; }

private:
    static inline bool fingerDown_ = false;
    static inline long long finger_ = 0;
};

}  // namespace engine
