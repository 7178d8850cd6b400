#pragma once
// What the four menu scenes share: their frame, text sizes that read on a phone at arm's length,
// the softer text colour, the order of the canvases shown over a scene, and the way back on Escape.
#include <string>

#include "engine/core/Math.h"
#include "game/core/Palette.h"
#include "game/scenes/kit/SceneFrame.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace MenuLooks {

inline constexpr float kTitleText = 84.0f;
inline constexpr float kBodyText = 42.0f;
inline constexpr float kSmallText = 34.0f;
inline constexpr engine::Color kSoftText = engine::Color::Hex(0xA8DADC);
// Canvases of the help and of the reset confirmation lie over the scene's own.
inline constexpr int kOverlayOrder = 20;
// The main menu and the store stand on the same grass under the same sky: 17.8 world units of
// height, 108 canvas units each.
inline constexpr float kGrassCameraHalfHeight = 8.9f;
// Their picture behind the buttons: the ground strip with its top edge at `topY`, and clouds
// drawn `drawing` SVG units large at `scale`.
WorldBuild::SpriteDef Ground(const std::string& name, float topY);
WorldBuild::SpriteDef Cloud(const std::string& name, const std::string& file, engine::Vector2 drawing,
                            engine::Vector3 where, float scale, float alpha);

// A menu scene's frame: the camera on the day sky, the canvas with the keyboard focus, the fade.
SceneFrame::Parts BuildFrame(float cameraHalfHeight = WorldBuild::CameraDef{}.halfHeight);

// The button Escape presses: the way back, or the close of a panel.
void BackOnEscape(engine::Button& button);
// A button's label with an icon before it: the icon near the left end, the text centred in the
// rest. The button is made without label text, so its own label stays empty. Answers the icon.
engine::Image& IconLabel(engine::Button& button, const std::string& icon, const std::string& text, float fontSize);

}  // namespace MenuLooks
