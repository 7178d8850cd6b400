#pragma once
// Whether the rocket flies upward, as the sky reads it: its body's rotation lies within 94
// degrees of upright, both ends included. The boundary leans and new spots are chosen by it.
inline constexpr float kUpwardLimit = 94.0f;

inline bool RocketPointsUpward(float rotation) { return !(rotation > kUpwardLimit) && !(rotation < -kUpwardLimit); }
