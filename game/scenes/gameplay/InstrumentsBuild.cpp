// The flight's two instruments. The radar's anchor rides with the main camera, on the rocket, and
// the radar shows what its sweep meets in a round picture in the lower-left corner of the screen,
// drawn by a camera of its own; the height gauge stands on the right edge of the screen.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CameraOnCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Layers.h"
#include "game/scenery/GP_HeightIndicator.h"
#include "game/scenery/GP_Radar.h"
#include "game/scenes/SceneryTemplates.h"
#include "game/scenes/gameplay/GamePlayLayout.h"
#include "game/scenes/gameplay/GamePlayParts.h"
#include "game/scenes/kit/UiBuild.h"
#include "game/scenes/kit/WorldBuild.h"

using namespace engine;

namespace {

// ---- the radar ----
// Its picture: 300 x 300 reference pixels, 30 in from the left and bottom edges, showing 43
// units across: the dial around the sweep's 20 units.
constexpr float kPictureSize = 300.0f;
constexpr float kPictureMargin = 30.0f;
constexpr float kRadarHalfView = 21.5f;
constexpr int kRadarCameraDepth = 1;  // over the main picture
// The radar's own drawings, on its layer, in the order they cover each other (blips come 2nd).
struct RadarLook {
    const char* name;
    const char* file;
    Vector2 size;
    Vector2 pivot;
    int order;
    bool atView;  // placed where the main camera looks rather than on the rocket
};
// What the screen shows of the world: the main camera's view, in the designed proportions (the
// frame narrows to the game view's own when it is taller).
constexpr float kViewHeight = 2.0f * GamePlayLayout::kCameraHalfHeight;
constexpr Vector2 kViewSize{kViewHeight * Screen::kAspect, kViewHeight};

Vector2 ViewFrameSize() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (!(h > 0.0f) || w / h >= Screen::kAspect) return kViewSize;
    return {kViewHeight * w / h, kViewHeight};
}
// The sweep drawing is 200 x 220 with the dial's middle at (0, 200) and its line 188 long, drawn
// so that the line is the ray's 20 units. The view frame is the screen's outline.
// clang-format off
constexpr RadarLook kRadarLooks[] = {
    {"Dial",       "radar_dial.svg",   {43.0f, 43.0f},                                     {0.5f, 0.5f},           0, false},
    {"Sweep",      "radar_sweep.svg",  {200.0f / 188.0f * 20.0f, 220.0f / 188.0f * 20.0f}, {0.0f, 20.0f / 220.0f}, 1, false},
    {"ViewFrame",  "radar_view.svg",   kViewSize,                                          {0.5f, 0.5f},           3, true},
    {"RocketMark", "radar_rocket.svg", {2.4f, 3.6f},                                       {0.5f, 0.5f},           4, false},
};
// clang-format on

// ---- the height gauge ----
constexpr float kTrackWidth = 24.0f;
constexpr Vector2 kMarkerSize{96.0f, 56.0f};
static_assert(kMarkerSize.x <= GamePlayLayout::kGaugeLaneWidth);
constexpr Vector2 kAtRightEdge{1.0f, 0.5f};
constexpr int kGaugeCanvasOrder = -1;  // under the flight's panels

GP_Radar& BuildRadar(Transform& anchor, GamePlayParts& parts) {
    GameObject& radar = GameObject::Create("Radar", &anchor);
    for (const RadarLook& look : kRadarLooks) {
        SpriteRenderer& sr =
            WorldBuild::AddSprite({.name = look.name,
                                   .file = look.file,
                                   .size = look.atView ? ViewFrameSize() : look.size,
                                   .pivot = look.pivot,
                                   .layer = "Effects",
                                   .order = look.order,
                                   .position = {0, look.atView ? GamePlayLayout::kCameraAboveRocket : 0.0f, 0}},
                                  &radar.transform());
        sr.gameObject().SetLayer(Layers::Radar);
    }
    auto& component = radar.AddComponent<GP_Radar>();
    component.pfRadarPing = SceneryTemplates::RadarPing();
    // Everything of the sky and the ground; its own drawings it never meets.
    component.radarLayerMask = Layers::Mask(Layers::Default);

    // Its camera draws the radar's layer alone into the corner, over the main picture.
    GameObject& eye = GameObject::Create("RadarCamera", &radar.transform());
    eye.transform().SetLocalPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographicSize = kRadarHalfView;
    // A square in the bottom-left corner of the canvas, however tall the canvas is.
    auto& place = eye.AddComponent<CameraOnCanvas>();
    place.camera = &camera;
    place.canvasRect = {kPictureMargin, kPictureMargin, kPictureSize, kPictureSize};
    place.Fit();
    camera.cullingMask = Layers::Mask(Layers::Radar);
    camera.clearWithBackground = false;
    camera.depth = kRadarCameraDepth;
    parts.radarPicture = &eye;
    return component;
}

GP_HeightIndicator& BuildGauge(GamePlayParts& parts) {
    Transform& root = UiBuild::ScreenCanvas("GaugeCanvas", kGaugeCanvasOrder).transform();
    // The track runs the screen's whole height, as the markers' fractions do.
    Image& track = UiBuild::AddImage(root, {.name = "GaugeTrack",
                                            .sprite = "gauge_track.svg",
                                            .size = {kTrackWidth, 0},
                                            .anchor = {1, 0},
                                            .pivot = kAtRightEdge,
                                            .raycastTarget = false});
    track.gameObject().GetComponent<RectTransform>()->anchorMax = {1, 1};
    // Both markers point at the right edge with their tips; they start at the bottom.
    // Each says what it marks, on its body clear of the tip.
    auto marker = [&root](const char* name, const char* sprite, const char* label) -> Transform& {
        Transform& m = UiBuild::AddImage(root, {.name = name,
                                                .sprite = sprite,
                                                .size = kMarkerSize,
                                                .anchor = {1, 0},
                                                .pivot = kAtRightEdge,
                                                .raycastTarget = false})
                           .transform();
        UiBuild::AddText(m, {.name = std::string("txt") + label,
                             .text = label,
                             .pos = {-12, 1},
                             .size = {kMarkerSize.x - 30.0f, kMarkerSize.y - 12.0f},
                             .fontSize = 22,
                             .outline = true});
        return m;
    };
    Transform& record = marker("imgMaxRecord", "gauge_record.svg", "BEST");
    Transform& current = marker("imgCurrentHight", "gauge_current.svg", "YOU");

    GameObject& host = GameObject::Create("HeightIndicator");
    auto& gauge = host.AddComponent<GP_HeightIndicator>();
    gauge.rbPlayer = parts.rocketBody;
    gauge.imgMaxRecord = &record;
    gauge.imgCurrentHight = &current;
    gauge.mainCam = parts.camera;
    return gauge;
}

}  // namespace

void BuildInstruments(GamePlayParts& parts) {
    // The anchor rides with the camera, on the rocket (the camera stands above it), in the play
    // plane; the controller moves it away when the flight ends.
    GameObject& anchor = GameObject::Create("RadarPos", parts.camera ? &parts.camera->transform() : nullptr);
    anchor.transform().SetPosition({0, GamePlayLayout::kRocketStartY, 0});
    parts.radarPos = &anchor.transform();
    BuildRadar(anchor.transform(), parts);
    parts.heightIndicator = &BuildGauge(parts);
}
