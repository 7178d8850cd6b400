#pragma once
// An orthographic camera. Viewport coordinates run 0..1 from the bottom-left of the game view;
// screen coordinates are game-view pixels with the origin at the bottom-left (as Input reports).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody2D;

class Camera : public Component {
public:
    SKY_COMPONENT(Camera)

    static Camera* main();  // the first enabled camera in the scene

    float orthographicSize = 10.0f;  // half the view height in world units
    Color backgroundColor = Color::Hex(0xC5E9E9);
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // When set, the view is drawn shifted by this body's interpolation, so a camera that follows
    // an interpolated body stays locked to it on screen.
    Rigidbody2D* interpolateWith = nullptr;

    float aspect() const;  // width / height of the game view
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;  // z = distance from the camera
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

    // Where the view is drawn from this frame: the position, shifted by interpolateWith's
    // interpolation when that body interpolates (and still exists).
    Vector3 RenderPosition() const;
    // Game-view pixels per world unit: Screen::height() / (2 * orthographicSize).
    float pixelsPerUnit() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline std::vector<Camera*> enabled_;  // creation order
};

}  // namespace engine
