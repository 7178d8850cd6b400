#include "game/scenes/gameplay/Instruments.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Layers.h"
#include "game/scenery/GP_HeightIndicator.h"
#include "game/scenery/GP_Radar.h"
#include "game/scenes/SceneryTemplates.h"

using namespace engine;

namespace {

// ---- the radar ----
// Its picture: 300 x 300 reference pixels, 30 in from the left and bottom edges, showing 43
// units across, a little more than the dial around the sweep's 20 units.
constexpr float kPictureSize = 300.0f;
constexpr float kPictureMargin = 30.0f;
constexpr float kRadarHalfView = 21.5f;
constexpr int kRadarDepth = 1;  // over the main picture
constexpr float kDialSize = 43.0f;
// The sweep drawing is 200 x 220 with the dial's middle at (0, 200) and its line 188 long:
// drawn so that the line is the ray's 20 units.
constexpr Vector2 kSweepSize{200.0f / 188.0f * 20.0f, 220.0f / 188.0f * 20.0f};
constexpr Vector2 kSweepPivot{0.0f, 20.0f / 220.0f};
constexpr Vector2 kRocketMarkSize{2.4f, 3.6f};
// What the screen shows, around the camera: 7.65 x 13.6 units, the camera 3.4 above the rocket.
constexpr Vector2 kViewFrameSize{7.65f, 13.6f};

// ---- the height gauge ----
constexpr float kTrackWidth = 24.0f;
constexpr Vector2 kMarkerSize{96.0f, 56.0f};
constexpr int kGaugeCanvasOrder = -1;  // under the flight's panels

SpriteRenderer& AddRadarSprite(const std::string& name, Transform& parent, Vector3 localPosition, const char* file,
                               Vector2 size, Vector2 pivot, int order) {
    GameObject& o = GameObject::Create(name, &parent);
    o.SetLayer(Layers::Radar);
    o.transform().SetLocalPosition(localPosition);
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite.file = file;
    sr.sprite.size = size;
    sr.sprite.pivot = pivot;
    sr.sortingLayerName = "Effects";
    sr.sortingOrder = order;
    return sr;
}

GP_Radar& BuildRadar(Transform& anchor, float cameraAboveRocket) {
    GameObject& radar = GameObject::Create("Radar", &anchor);
    AddRadarSprite("Dial", radar.transform(), {}, "radar_dial.svg", {kDialSize, kDialSize}, {0.5f, 0.5f}, 0);
    AddRadarSprite("Sweep", radar.transform(), {}, "radar_sweep.svg", kSweepSize, kSweepPivot, 1);
    AddRadarSprite("ViewFrame", radar.transform(), {0, cameraAboveRocket, 0}, "radar_view.svg", kViewFrameSize,
                   {0.5f, 0.5f}, 3);
    AddRadarSprite("RocketMark", radar.transform(), {}, "radar_rocket.svg", kRocketMarkSize, {0.5f, 0.5f}, 4);
    auto& component = radar.AddComponent<GP_Radar>();
    component.pfRadarPing = SceneryTemplates::RadarPing();
    // Everything of the sky and the ground; its own layer it never sees.
    component.radarLayerMask = Layers::Mask(Layers::Default);

    // Its own camera draws its layer alone into the corner, over the main picture.
    GameObject& eye = GameObject::Create("RadarCamera", &radar.transform());
    eye.transform().SetLocalPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographicSize = kRadarHalfView;
    camera.rect = {kPictureMargin / Canvas::kReferenceWidth, kPictureMargin / Canvas::kReferenceHeight,
                   kPictureSize / Canvas::kReferenceWidth, kPictureSize / Canvas::kReferenceHeight};
    camera.cullingMask = Layers::Mask(Layers::Radar);
    camera.clearWithBackground = false;
    camera.depth = kRadarDepth;
    return component;
}

RectTransform& AddGaugeImage(const std::string& name, Transform& parent, const char* file, Vector2 anchorMin,
                             Vector2 anchorMax, Vector2 pivot, Vector2 size) {
    GameObject& o = GameObject::Create(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.sizeDelta = size;
    auto& image = o.AddComponent<Image>();
    image.sprite.file = file;
    image.raycastTarget = false;
    return rt;
}

GP_HeightIndicator& BuildGauge(Camera* mainCamera, Rigidbody2D* rocketBody) {
    GameObject& canvas = GameObject::Create("GaugeCanvas");
    canvas.AddComponent<Canvas>().sortingOrder = kGaugeCanvasOrder;
    auto& full = canvas.AddComponent<RectTransform>();
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    Transform& root = canvas.transform();
    // The track runs the screen's whole height, as the markers' fractions do.
    AddGaugeImage("GaugeTrack", root, "gauge_track.svg", {1, 0}, {1, 1}, {1, 0.5f}, {kTrackWidth, 0});
    // Both markers point at the right edge with their tips; they start at the bottom.
    RectTransform& record =
        AddGaugeImage("imgMaxRecord", root, "gauge_record.svg", {1, 0}, {1, 0}, {1, 0.5f}, kMarkerSize);
    RectTransform& current =
        AddGaugeImage("imgCurrentHight", root, "gauge_current.svg", {1, 0}, {1, 0}, {1, 0.5f}, kMarkerSize);

    GameObject& host = GameObject::Create("HeightIndicator");
    auto& gauge = host.AddComponent<GP_HeightIndicator>();
    gauge.rbPlayer = rocketBody;
    gauge.imgMaxRecord = &record.transform();
    gauge.imgCurrentHight = &current.transform();
    gauge.mainCam = mainCamera;
    return gauge;
}

}  // namespace

InstrumentParts BuildInstrumentsFor(Camera* mainCamera, Rigidbody2D* rocketBody) {
    InstrumentParts parts;
    // The anchor rides with the camera, on the rocket (the camera stands above it), in the play plane.
    GameObject& anchor = GameObject::Create("RadarPos", mainCamera ? &mainCamera->transform() : nullptr);
    float cameraAboveRocket = 0.0f;
    if (mainCamera && rocketBody) {
        const Vector3 cam = mainCamera->transform().position();
        const Vector3 rocket = rocketBody->transform().position();
        cameraAboveRocket = cam.y - rocket.y;
        anchor.transform().SetPosition({rocket.x, rocket.y, 0});
    }
    parts.radarPos = &anchor.transform();
    parts.radar = &BuildRadar(anchor.transform(), cameraAboveRocket);
    parts.heightIndicator = &BuildGauge(mainCamera, rocketBody);
    return parts;
}
