#pragma once
// The game's colours, so that every sprite, text and panel belongs to one picture. The three
// sky colours are the cameras' background colours.
#include "engine/core/Math.h"

namespace Palette {

using engine::Color;

inline constexpr Color DaySky = Color::Hex(0xC5E9E9);
inline constexpr Color Dusk = Color::Hex(0x0F2645);
inline constexpr Color Space = Color::Hex(0x000000);
inline constexpr Color Ink = Color::Hex(0x2B2D42);  // outlines and dark text
inline constexpr Color White = Color::Hex(0xFFFFFF);

inline constexpr Color CloudShade = Color::Hex(0xDDEFF5);
inline constexpr Color Storm = Color::Hex(0x4A4E69);
inline constexpr Color StormShade = Color::Hex(0x22223B);
inline constexpr Color Coin = Color::Hex(0xFFC93C);
inline constexpr Color CoinRim = Color::Hex(0xE09F1F);
inline constexpr Color Fuel = Color::Hex(0x3A86FF);
inline constexpr Color FuelRim = Color::Hex(0x1F4FB0);
inline constexpr Color Repair = Color::Hex(0xEF476F);
inline constexpr Color RocketBody = Color::Hex(0xF1FAEE);
inline constexpr Color RocketAccent = Color::Hex(0xE63946);
inline constexpr Color RocketWindow = Color::Hex(0x457B9D);
inline constexpr Color FlameHot = Color::Hex(0xFFB703);
inline constexpr Color FlameOuter = Color::Hex(0xFB8500);
inline constexpr Color Grass = Color::Hex(0x6BBF59);
inline constexpr Color Soil = Color::Hex(0x8D6748);

// The interface: panels, the two kinds of button, and their text.
inline constexpr Color Panel = Color::Hex(0x1D3557, 0.9f);
inline constexpr Color ButtonPrimary = Color::Hex(0xF4A261);
inline constexpr Color ButtonSecondary = Color::Hex(0x2A9D8F);
inline constexpr Color UiText = White;

}  // namespace Palette
