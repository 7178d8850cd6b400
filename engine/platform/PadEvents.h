#pragma once
// Gamepads through SDL's game controller layer, turned into the pad's layer of Input's keys:
// the d-pad or the left stick are the arrows (and so steer as Left/Right do), A (south) is Enter,
// B (east) is Escape, Start is Pause, the shoulder buttons page through lists. A pad plugged in
// is opened at once; one pulled out is closed, its held buttons let go, and the player counts as
// having looked away (a flight pauses itself), since the game can no longer be steered.
union SDL_Event;

namespace engine {

class PadEvents {
public:
    // Feeds `e` to Input if it is a game controller event.
    static void Handle(const SDL_Event& e);
    // Rumbles the pad used last, where it has a motor; false when no open pad can.
    static bool Rumble(float strength, unsigned lengthMs);
    // Closes every pad; call before SDL shuts down.
    static void Shutdown();

    // Where the stick points along one axis (-1, 0 or 1) given its value (-1..1) and where it
    // pointed before: it has to go past kPressAt to point, and back inside kReleaseAt to stop,
    // so a stick resting near the edge of the dead zone does not chatter.
    static constexpr float kPressAt = 0.5f;
    static constexpr float kReleaseAt = 0.3f;
    static int StickDirection(float value, int before);
};

}  // namespace engine
