#include "game/scenes/GamePlayScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Tags.h"
#include "game/flight/FollowPlayer.h"
#include "game/flight/GP_FlightOverlay.h"
#include "game/flight/GP_Records.h"
#include "game/flight/RocketMovement.h"
#include "game/flight/WS_GamePlay.h"
#include "game/flight_ui/Canvas_SafeArea.h"
#include "game/scenes/FlightTemplates.h"
#include "game/scenes/ServiceTemplates.h"
#include "game/scenes/SkySetup.h"
#include "game/scenes/UiBuild.h"

using namespace engine;

namespace {

// The sky places new objects 7 units above the view's centre or 5 units to its sides and
// recycles them once they are 7 units below it. A view 13.6 units tall (7.65 wide) keeps all of
// that just off screen, so nothing pops in or out where the player looks. The rocket starts in
// the lower quarter, about nine units of sky ahead of its nose.
constexpr float kCameraHalfHeight = 6.8f;
constexpr float kCameraAboveRocket = 3.4f;

// The rocket drawing is 100 x 220 with the nozzle mouth at (50, 214): 1 x 2.2 units, centred.
constexpr float kRocketWidth = 1.0f;
constexpr float kRocketHeight = 2.2f;
constexpr float kNozzleY = -1.04f;
constexpr float kFlameWidth = 0.6f;
constexpr float kFlameHeight = 0.9f;
// The sensor covers the body without the fins' tips.
constexpr Vector2 kRocketCollider{0.7f, 2.0f};

// Ground tiles are drawn 26.417 wide (the scenery's leapfrog step); a row of them covers far
// more than a flight drifts sideways, and the ground's sensor is wider still.
constexpr float kGroundTileWidth = 26.417f;
constexpr float kGroundTileHeight = 3.3f;
constexpr int kGroundTilesEachSide = 6;
// The top of the ground strip; its grass line lies 0.26 lower, at -1.81, where a rocket of a
// lower restart start (y -0.71) stands. A normal start hovers a little above it, flame burning.
constexpr float kGrassTopY = -1.55f;
constexpr float kRocketStartY = 0.0f;
// The sensor's top lies under the grass and below the lower start of a restart (y -0.71), so
// a rocket at its start never touches it and a falling one ends the flight as it hits the grass.
constexpr float kGroundSensorTopY = -1.95f;
constexpr float kGroundSensorWidth = 100000.0f;
constexpr float kGroundSensorHeight = 4.0f;

constexpr float kEngineLoopVolumeAtStart = 0.0f;  // the rocket sets its own volume at its start

GameObject& BuildCamera() {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.transform().SetPosition({0, kCameraAboveRocket, -10});
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = kCameraHalfHeight;
    camera.backgroundColor = Color::Hex(0xC5E9E9);
    cam.AddComponent<FollowPlayer>();
    return cam;
}

void BuildGround() {
    // The scenery moves the first two tiles later; for now the row simply stands.
    for (int i = -kGroundTilesEachSide; i <= kGroundTilesEachSide; ++i) {
        std::string name = i == 0 ? "BG_Ground1" : i == 1 ? "BG_Ground2" : "GroundTile" + std::to_string(i);
        GameObject& tile = GameObject::Create(name);
        tile.transform().SetPosition({kGroundTileWidth * static_cast<float>(i), kGrassTopY, 0});
        auto& sr = tile.AddComponent<SpriteRenderer>();
        sr.sprite.file = "ground.svg";
        sr.sprite.size = {kGroundTileWidth, kGroundTileHeight};
        sr.sprite.pivot = {0.5f, 1.0f};
        sr.sortingLayerName = "Background";
        sr.sortingOrder = 10;
        // Deep soil below the strip, so a camera that follows a falling rocket sees no sky under it.
        GameObject& soil = GameObject::Create("Soil", &tile.transform());
        soil.transform().SetLocalPosition({0, -kGroundTileHeight + 0.02f, 0});
        auto& soilSprite = soil.AddComponent<SpriteRenderer>();
        soilSprite.sprite.file = "ground_soil.svg";
        soilSprite.sprite.size = {kGroundTileWidth, kGroundTileWidth * 0.5f};
        soilSprite.sprite.pivot = {0.5f, 1.0f};
        soilSprite.sortingLayerName = "Background";
        soilSprite.sortingOrder = 9;
    }
    GameObject& ground = GameObject::Create("Ground");
    ground.SetTag(Tags::Ground);
    ground.transform().SetPosition({0, kGroundSensorTopY - kGroundSensorHeight * 0.5f, 0});
    ground.AddComponent<BoxCollider2D>().size = {kGroundSensorWidth, kGroundSensorHeight};
}

struct RocketParts {
    GameObject* object = nullptr;
    RocketMovement* movement = nullptr;
    Rigidbody2D* body = nullptr;
};

RocketParts BuildRocket() {
    GameObject& rocket = GameObject::Create("Rocket");
    rocket.SetTag(Tags::Player);
    rocket.transform().SetPosition({0, kRocketStartY, 0});
    auto& sr = rocket.AddComponent<SpriteRenderer>();
    sr.sprite.file = "rocket.svg";
    sr.sprite.size = {kRocketWidth, kRocketHeight};
    sr.sortingLayerName = "Player";
    sr.sortingOrder = 1;

    GameObject& flame = GameObject::Create("EngineFlame", &rocket.transform());
    flame.transform().SetLocalPosition({0, kNozzleY, 0});
    auto& flameSprite = flame.AddComponent<SpriteRenderer>();
    flameSprite.sprite.file = "rocket_flame.svg";
    flameSprite.sprite.size = {kFlameWidth, kFlameHeight};
    flameSprite.sprite.pivot = {0.5f, 1.0f};  // its top edge is the nozzle mouth
    flameSprite.sortingLayerName = "Player";
    flameSprite.sortingOrder = 0;
    // The flame flickers a little from the nozzle down.
    auto& flicker = flame.AddComponent<Animator>();
    AnimTrack pulse{AnimProperty::Scale, {{0.0f, 1.0f}, {0.07f, 0.86f}, {0.15f, 1.05f}, {0.22f, 1.0f}}};
    flicker.clips = {AnimClip{"Flicker", 0.22f, true, {pulse}, {}}};
    flicker.defaultClip = "Flicker";

    auto& body = rocket.AddComponent<Rigidbody2D>();
    body.bodyType = BodyType::Dynamic;
    body.interpolate = true;
    body.SetGravityScale(0.0f);  // it hovers until the countdown ends
    rocket.AddComponent<BoxCollider2D>().size = kRocketCollider;

    auto& engineSound = rocket.AddComponent<AudioSource>();
    engineSound.clip = AudioLibrary::Get("engine_loop");
    engineSound.loop = true;
    engineSound.volume = kEngineLoopVolumeAtStart;
    engineSound.playOnAwake = true;

    auto& movement = rocket.AddComponent<RocketMovement>();
    movement.ExplosionEffect = FlightTemplates::Explosion();
    movement.EngineSprite = &flameSprite;
    return {&rocket, &movement, &body};
}

Text& AddText(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size,
              float fontSize, TextAlign align) {
    auto& t = UiBuild::Rect(name, parent, pos, size, anchor, pivot).AddComponent<Text>();
    t.fontSize = fontSize;
    t.alignment = align;
    t.bold = true;
    t.outline = true;
    return t;
}

GP_FlightOverlay& BuildOverlay() {
    GameObject& canvasObj = UiBuild::ScreenCanvas("FlightCanvas");
    auto& overlay = canvasObj.AddComponent<GP_FlightOverlay>();

    // Everything of the display keeps clear of notches and rounded corners.
    GameObject& safeArea = UiBuild::Rect("SafeArea", canvasObj.transform(), {0, 0}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    auto* safeRect = safeArea.GetComponent<RectTransform>();
    safeRect->anchorMax = {1, 1};
    safeArea.AddComponent<Canvas_SafeArea>();
    Transform& root = safeArea.transform();

    // Read-outs on a dark card in the top-left corner, legible over any sky.
    const Vector2 topLeft{0, 1};
    GameObject& card = UiBuild::Rect("pnlReadouts", root, {36, -36}, {460, 330}, topLeft, topLeft);
    auto& cardImage = card.AddComponent<Image>();
    cardImage.sprite.file = "hud_panel.svg";
    cardImage.raycastTarget = false;
    const Vector2 size{420, 72};
    float y = -22;
    for (Text** slot : {&overlay.txtHealth, &overlay.txtFuel, &overlay.txtHeight, &overlay.txtCoins}) {
        *slot = &AddText("Readout", card.transform(), topLeft, topLeft, {34, y}, size, 50, TextAlign::Left);
        y -= 72;
    }
    overlay.txtHealth->gameObject().SetName("txtHealth");
    overlay.txtFuel->gameObject().SetName("txtFuel");
    overlay.txtHeight->gameObject().SetName("txtHeight");
    overlay.txtCoins->gameObject().SetName("txtCoins");

    // After the end: a panel with the flight's line and the new-flight button (Enter too).
    const Vector2 centre{0.5f, 0.5f};
    GameObject& panel = UiBuild::Rect("pnlEndGame", root, {0, 80}, {900, 620}, centre, centre);
    auto& panelImage = panel.AddComponent<Image>();
    panelImage.sprite.file = "panel.svg";
    overlay.pnlEndGame = &panel;
    auto& title =
        AddText("txtEndTitle", panel.transform(), {0.5f, 1}, {0.5f, 1}, {0, -50}, {800, 110}, 80, TextAlign::Center);
    title.text = "Flight over";
    overlay.txtEndGame =
        &AddText("txtEndGame", panel.transform(), centre, centre, {0, 60}, {820, 160}, 50, TextAlign::Center);
    GameObject& again = UiBuild::Rect("btnNewFlight", panel.transform(), {0, 70}, {560, 170}, {0.5f, 0}, {0.5f, 0});
    again.AddComponent<Image>().sprite.file = "button_primary.svg";
    auto& button = again.AddComponent<Button>();
    button.onClick = {"GP_FlightOverlay.OnClick_NewFlight", [&overlay] { overlay.OnClick_NewFlight(); }};
    button.isDefault = true;
    AddText("Label", again.transform(), centre, centre, {0, 8}, {540, 120}, 60, TextAlign::Center).text = "NEW FLIGHT";
    return overlay;
}

}  // namespace

void SetupGamePlayScene() {
    // The camera first: it takes its offset from the rocket's scene place, so after a lower
    // restart start it moves down with the rocket.
    GameObject& camera = BuildCamera();
    BuildGround();
    RocketParts rocket = BuildRocket();
    // Drawn with the rocket's smoothed pose, so the rocket stays steady on screen.
    camera.GetComponent<Camera>()->interpolateWith = rocket.body;

    GameObject& radar = GameObject::Create("RadarPos");
    radar.transform().SetPosition({0, kCameraAboveRocket - kCameraHalfHeight + 2.5f, 0});

    GP_FlightOverlay& overlay = BuildOverlay();

    GameObject& controller = GameObject::Create("GamePlay");
    auto& records = controller.AddComponent<GP_Records>();
    records.Glb_Records = ServiceTemplates::Records();
    auto& gamePlay = controller.AddComponent<WS_GamePlay>();
    gamePlay._Globals = ServiceTemplates::Globals();
    gamePlay.csRecords = &records;
    gamePlay.csUIControl = &overlay;
    gamePlay.cs_Rocket = rocket.movement;
    gamePlay.rbPlayer = rocket.body;
    gamePlay.RadarPos = &radar.transform();
    rocket.movement->_GamePlay = &gamePlay;

    SetupSky(SkySetupRefs{rocket.object, &camera});
}
