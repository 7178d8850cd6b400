#pragma once
// Whether the player may have looked away: the window lost the focus or was hidden (in a
// browser, the page's tab), or the application is going to the background. The platform counts
// each such moment; a component that cares keeps the count it last saw and compares, so nothing
// has to unregister when it goes away.
namespace engine {

class AppFocus {
public:
    // Moments the player looked away since the application started.
    static unsigned long long lossCount() { return lossCount_; }
    // Fed by the platform's window and application events (and by tests).
    static void NotifyFocusLost() { ++lossCount_; }
    // The player looked away (the window or the page hidden, a phone turned on its side): held
    // keys, buttons and fingers let go, since their release would be missed, and the moment
    // counts, so a flight pauses itself.
    static void LookAway();

private:
    static inline unsigned long long lossCount_ = 0;
};

}  // namespace engine
