#pragma once
// Object layers of the game. A layer is both a physics category (what a ray cast's mask
// filters) and a drawing layer (what a camera's culling mask picks).
namespace Layers {
inline constexpr int Default = 0;
// The radar's own picture: its dial, sweep and blips, drawn only by the radar's camera.
inline constexpr int Radar = 8;

constexpr int Mask(int layer) { return 1 << layer; }
}  // namespace Layers
