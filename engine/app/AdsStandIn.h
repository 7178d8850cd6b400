#pragma once
// The desktop stand-in for a rewarded video: a full-screen "video" with a countdown, on real time
// so it plays while the game is paused. It takes all input while it shows; its close button (a
// press in the view's top-right corner) or Escape closes it early, without the reward. At the
// end the reward is earned and the video closes. As a phone's video covers the game, the game
// stands still while it plays (its time scale 0) and goes on from where it stood.
#include <memory>

#include "engine/app/AdsAdState.h"

struct SDL_Renderer;

namespace engine {

class AdsStandIn {
public:
    static constexpr const char* kRewardType = "Reward";
    static constexpr double kRewardAmount = 10.0;

    static bool IsShowing() { return ad_ != nullptr; }
    // Seconds until the reward, while showing.
    static float secondsLeft();
    // Draws over everything else; call after the UI. Nothing is drawn while no video shows.
    static void Render(SDL_Renderer* renderer);

    // --- inside the ads layer ---
    static void Begin(const std::shared_ptr<AdState>& ad, float length);
    // One frame of real time: takes the frame's input and ends the video when it is due.
    static void Advance(float realDeltaTime);
    // Ends the video without any event.
    static void Cancel();

private:
    static void End();

    static inline std::shared_ptr<AdState> ad_;
    static inline float elapsed_ = 0.0f;
    static inline float length_ = 0.0f;
    static inline float gameTimeScale_ = 1.0f;  // the game's, while the video holds it still
};

}  // namespace engine
