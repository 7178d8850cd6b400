#pragma once
// Object tags that recognise contacts and find objects.
namespace Tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* Boundry = "Boundry";  // the play-field boundary (the name is the game's own)
inline constexpr const char* GameController = "GameController";
inline constexpr const char* Ground = "Ground";
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* Health = "Health";  // repair bonus
inline constexpr const char* Fuel = "Fuel";
inline constexpr const char* Coin = "Coin";
inline constexpr const char* BlackCloud = "BlackCloud";
inline constexpr const char* BlackHole = "BlackHole";
}  // namespace Tags
