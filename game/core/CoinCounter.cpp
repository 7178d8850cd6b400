/*
 * Works out the running numbers frame by frame and turns them into label text.
 */
#include "game/core/CoinCounter.h"

#include <cmath>
#include <cstdio>

namespace CoinCounter {

bool Step(float& current, float initial, float desired, float rate, float dt) {
    if (current == desired) return false;
    float d = rate * dt;
    if (initial < desired) {
        // From 100 to 200 at rate 2, a frame of 0.1 seconds adds 0.2 * 100 = 20.
        current += d * (desired - initial);
        // Landing exactly on the target lets the equality test above end the run.
        if (current >= desired) current = desired;
    } else {
        current -= d * (initial - desired);
        if (current <= desired) current = desired;
    }
    return true;
}

std::string Format(float value) {
    // Halves round away from zero, as the number pattern "0" does.
    double whole = std::round(static_cast<double>(value));
    if (whole == 0.0) whole = 0.0;  // never "-0"
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", whole);
    return buf;
}

}  // namespace CoinCounter
