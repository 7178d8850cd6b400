#pragma once
// Where the game-play scene's pieces stand at the start of a flight, shared by its builders.
namespace GamePlayLayout {

// The sky places new objects 7 units above the view's centre or 5 units to its sides and
// recycles them once they are 7 units below it. A view 13.6 units tall (7.65 wide) keeps all of
// that just off screen, so nothing pops in or out where the player looks. The rocket starts in
// the lower quarter, about nine units of sky ahead of its nose.
inline constexpr float kCameraHalfHeight = 6.8f;
inline constexpr float kCameraAboveRocket = 3.4f;

// The top of the ground strip; its grass line lies 0.26 lower, at -1.81, where a rocket of a
// lower restart start (y -0.71) stands. A normal start hovers a little above it, flame burning.
inline constexpr float kGrassTopY = -1.55f;
inline constexpr float kRocketStartY = 0.0f;

// The height gauge's markers run the whole height of the screen's right edge, this many
// reference pixels wide; the HUD keeps that strip free so no button ever covers a marker.
inline constexpr float kGaugeLaneWidth = 100.0f;

}  // namespace GamePlayLayout
