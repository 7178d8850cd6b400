#pragma once
// The game clock. Everything the game does with time reads it from here.
namespace engine {

struct Time {
    static inline float time = 0.0f;               // scaled game time since the application started
    static inline float deltaTime = 0.0f;          // scaled length of this frame (the fixed step inside a fixed step)
    static inline float unscaledDeltaTime = 0.0f;  // real length of this frame, capped
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1.0f;  // 0 pauses the clock and the fixed steps
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline int frameCount = 0;
    static inline bool inFixedStep = false;

    static void Reset() {
        time = 0.0f;
        deltaTime = 0.0f;
        unscaledDeltaTime = 0.0f;
        fixedDeltaTime = 0.02f;
        timeScale = 1.0f;
        frameCount = 0;
        inFixedStep = false;
    }
};

}  // namespace engine
