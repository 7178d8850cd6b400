#pragma once
// What every scene has: the main camera, a screen canvas, and inside it the safe area that keeps
// the scene's UI clear of notches and rounded corners.
#include <string>

#include "game/scenes/kit/WorldBuild.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace SceneFrame {

struct Def {
    WorldBuild::CameraDef camera{};
    std::string canvasName = "Canvas";
    bool safeArea = true;
};

// The screen canvas and where the scene's UI goes: its safe area, or the canvas itself for a
// scene without one.
struct Ui {
    engine::GameObject* canvas = nullptr;
    engine::Transform* root = nullptr;
};

struct Parts {
    engine::Camera* camera = nullptr;
    Ui ui;
};

// The camera, then the canvas.
Parts Build(const Def& def);

// The canvas alone, for a scene that makes it later than its camera.
Ui AddCanvas(const std::string& name, bool safeArea = true);

}  // namespace SceneFrame
