/*
 * Keeps a list of enabled cameras for the renderer to pick from, and converts points between
 * world, viewport and screen space. The list follows creation order, which main() and DrawOrder()
 * rely on. World and screen conversions are chained through viewport space, and they use the
 * camera's plain position; only RenderPosition() adds the interpolation shift.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
// The body may have been destroyed since the scene wired it; a stale pointer must not be read.
bool IsLive(const Rigidbody2D* body) {
    // Compares addresses only, and reads the component just when it is found in the world's list.
    for (const Component* c : World::Components())
        if (c == body) return !c->lifecycle().destroyed;
    return false;
}
}  // namespace

Camera* Camera::main() {
    for (Camera* c : enabled_)
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

void Camera::DrawOrder(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : enabled_)
        if (c->isActiveAndEnabled()) out.push_back(c);
    // The sort must be stable, or cameras of equal depth would lose their creation order.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void Camera::OnEnable() {
    if (std::find(enabled_.begin(), enabled_.end(), this) != enabled_.end()) return;
    // Inserted by serial rather than appended, so a camera switched off and on returns to its old
    // place: 2 goes back between 1 and 3.
    auto pos = std::find_if(enabled_.begin(), enabled_.end(),
                            [this](const Camera* c) { return c->lifecycle().serial > lifecycle().serial; });
    enabled_.insert(pos, this);
}

void Camera::OnDisable() { std::erase(enabled_, this); }
// Erasing a camera that is no longer listed does nothing, so this may follow OnDisable.
void Camera::OnDestroy() { std::erase(enabled_, this); }

float Camera::aspect() const {
    // Written as a negated test so that NaN takes the fallback as well as zero.
    if (!(pixelHeight() > 0.0f)) return Screen::kAspect;
    return pixelWidth() / pixelHeight();
}

float Camera::pixelsPerUnit() const {
    if (orthographicSize <= 0.0f) return 0.0f;
    // A rect 720 pixels high with orthographicSize 10 shows 20 units, so 36 pixels per unit.
    return pixelHeight() / (2.0f * orthographicSize);
}

float Camera::ParallaxScale(float z) const {
    if (!(parallaxDistance > 0.0f)) return 1.0f;
    float depthFromCamera = z - transform().position().z;
    // With a distance of 20, a sprite 80 in front is drawn at 20 / 80 = 0.25. Up to the distance
    // itself the scale stays 1, so nothing is enlarged.
    return depthFromCamera > parallaxDistance ? parallaxDistance / depthFromCamera : 1.0f;
}

Vector3 Camera::RenderPosition() const {
    Vector3 p = transform().position();
    if (interpolateWith && IsLive(interpolateWith) && interpolateWith->interpolate) {
        // The gap between where the body is drawn and where physics has it; adding it to the
        // camera keeps their offset on screen constant.
        Vector2 shift = interpolateWith->RenderPosition() - interpolateWith->position();
        p.x += shift.x;
        p.y += shift.y;
    }
    return p;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 cam = transform().position();
    float viewH = 2.0f * orthographicSize;
    float viewW = viewH * aspect();
    // With size 10 and the camera at y = 5, world y = 10 gives 5 / 20 + 0.5 = 0.75. A view without
    // extent gives the centre instead of dividing by zero.
    return {viewW != 0.0f ? (world.x - cam.x) / viewW + 0.5f : 0.5f,
            viewH != 0.0f ? (world.y - cam.y) / viewH + 0.5f : 0.5f, world.z - cam.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 cam = transform().position();
    float viewH = 2.0f * orthographicSize;
    float viewW = viewH * aspect();
    return {cam.x + (viewport.x - 0.5f) * viewW, cam.y + (viewport.y - 0.5f) * viewH, cam.z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    // A rect with x = 0.75 and width 0.25 puts viewport x = 0.5 at 0.875 of the screen width.
    return {(rect.x + viewport.x * rect.width) * w, (rect.y + viewport.y * rect.height) * h, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    float w = pixelWidth();
    float h = pixelHeight();
    float x0 = rect.x * static_cast<float>(Screen::width());
    float y0 = rect.y * static_cast<float>(Screen::height());
    // Points outside the rect give values below 0 or above 1; they are not clamped.
    return {w > 0.0f ? (screen.x - x0) / w : 0.0f, h > 0.0f ? (screen.y - y0) / h : 0.0f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace engine
