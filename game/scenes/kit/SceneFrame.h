#pragma once
// What every scene has: the main camera, a screen canvas with inside it the safe area that keeps
// the scene's UI clear of notches and rounded corners, and the fade overlay over everything with
// the scene changer: the scene fades in from it as it starts and fades out into it as it leaves.
#include <string>

#include "game/scenes/kit/WorldBuild.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class AS_SceneChanger;

namespace SceneFrame {

struct Def {
    WorldBuild::CameraDef camera{};
    std::string canvasName = "Canvas";
};

// The screen canvas and where the scene's UI goes: its safe area.
struct Ui {
    engine::GameObject* canvas = nullptr;
    engine::Transform* root = nullptr;
};

struct Parts {
    engine::Camera* camera = nullptr;
    Ui ui;
    AS_SceneChanger* sceneChanger = nullptr;
};

// The camera, the canvas, then the fade overlay.
Parts Build(const Def& def);

// The canvas alone, for a scene that makes it later than its camera.
Ui AddCanvas(const std::string& name);

// The overlay alone: a canvas drawn over every other, covered by a colour that starts opaque
// and clears, and darkens again when the scene changer is asked for another scene. It takes
// no clicks.
AS_SceneChanger& AddFadeOverlay();
inline constexpr float kFadeSeconds = 0.32f;  // each way, on game time

// Lets the buttons under `holder` be reached with the arrow keys and Tab, with the game's focus
// ring shown: on a menu's canvas for the whole scene, on a panel for as long as it shows.
void AddKeyboardFocus(engine::GameObject& holder);

}  // namespace SceneFrame
