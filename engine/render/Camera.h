#pragma once
// An orthographic camera. Viewport coordinates run 0..1 from the bottom-left of the part of the
// game view the camera draws into (its rect, the whole view by default); screen coordinates are
// game-view pixels with the origin at the bottom-left (as Input reports).
//
// Several cameras may draw in one frame, in depth order: a small one can show a picture of its
// own (a radar) in a corner of the view, drawing only the layers of its culling mask.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/Screen.h"

namespace engine {

class Rigidbody2D;

class Camera : public Component {
public:
    SKY_COMPONENT(Camera)

    static Camera* main();  // the first enabled camera in the scene
    // Every camera active and enabled, lowest depth first (creation order among equals).
    static void DrawOrder(std::vector<Camera*>& out);

    float orthographicSize = 10.0f;  // half the view height in world units
    Color backgroundColor = Color::Hex(0xC5E9E9);
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // When set, the view is drawn shifted by this body's interpolation, so a camera that follows
    // an interpolated body stays locked to it on screen.
    Rigidbody2D* interpolateWith = nullptr;
    // Part of the game view drawn into, as fractions from its bottom-left corner.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Object layers drawn, one bit per layer (GameObject::layer).
    int cullingMask = -1;
    // Cameras draw lowest depth first; a later one draws over the earlier ones.
    int depth = 0;
    // False: the background is not filled, so the camera draws over what lies beneath.
    bool clearWithBackground = true;
    // Depth for far scenery: sprites lying more than this far in front of the camera (in z) are
    // drawn as a pinhole at this distance sees them, smaller and nearer the view's centre, so
    // they drift slowly as the view moves. 0 draws every sprite flat.
    float parallaxDistance = 0.0f;

    // Where a layer is drawn by this camera.
    bool Draws(int layer) const { return (cullingMask & (1 << (layer & 31))) != 0; }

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
    // Game-view pixels per world unit: the rect's height in pixels / (2 * orthographicSize).
    float pixelsPerUnit() const;
    // Size of the rect in game-view pixels.
    float pixelWidth() const { return static_cast<float>(Screen::width()) * rect.width; }
    float pixelHeight() const { return static_cast<float>(Screen::height()) * rect.height; }
    // Scale at which a sprite at world depth z is drawn (1 on the plane, less beyond it).
    float ParallaxScale(float z) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline std::vector<Camera*> enabled_;  // creation order
};

}  // namespace engine
