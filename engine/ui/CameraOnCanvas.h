#pragma once
// Keeps a camera's picture at a rectangle of the canvas, given in reference units from the
// canvas's bottom-left corner, so that it keeps its shape and its corner when the view grows
// taller than 9:16 or the window is resized (a camera's own rect is in fractions of the view).
#include "engine/core/Component.h"
#include "engine/platform/Screen.h"

namespace engine {

class Camera;

class CameraOnCanvas : public Component {
public:
    SKY_COMPONENT(CameraOnCanvas)

    Camera* camera = nullptr;
    Rect canvasRect{};  // x, y from the canvas's bottom-left, width, height; reference units

    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    // Sets the camera's rect for the view as it is now.
    void Fit();
};

}  // namespace engine
