// The flight's core: the following camera, the rocket with its flame, body, sensor and engine
// sound, the ground's sensor, and the controller wired to them.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/flight/FollowPlayer.h"
#include "game/flight/GP_Records.h"
#include "game/flight/RocketMovement.h"
#include "game/flight/WS_GamePlay.h"
#include "game/scenes/FlightTemplates.h"
#include "game/scenes/ServiceTemplates.h"
#include "game/scenes/gameplay/GamePlayLayout.h"
#include "game/scenes/gameplay/GamePlayParts.h"
#include "game/scenes/kit/SharedLooks.h"
#include "game/scenes/kit/WorldBuild.h"

using namespace engine;

namespace {

constexpr float kNozzleY = -1.04f;
constexpr Vector2 kFlameSize{0.6f, 0.9f};
// The sensor covers the body without the fins' tips.
constexpr Vector2 kRocketCollider{0.7f, 2.0f};

// The sensor's top lies under the grass and below the lower start of a restart (y -0.71), so
// a rocket at its start never touches it and a falling one ends the flight as it hits the grass.
constexpr float kGroundSensorTopY = -1.95f;
constexpr float kGroundSensorWidth = 100000.0f;
constexpr float kGroundSensorHeight = 4.0f;

constexpr float kEngineLoopVolumeAtStart = 0.0f;  // the rocket sets its own volume at its start

void BuildGroundSensor() {
    GameObject& ground = GameObject::Create("Ground");
    ground.SetTag(Tags::Ground);
    ground.transform().SetPosition({0, kGroundSensorTopY - kGroundSensorHeight * 0.5f, 0});
    ground.AddComponent<BoxCollider2D>().size = {kGroundSensorWidth, kGroundSensorHeight};
}

SpriteRenderer& BuildFlame(Transform& rocket) {
    auto& flame = WorldBuild::AddSprite({.name = "EngineFlame",
                                         .file = "rocket_flame.svg",
                                         .size = kFlameSize,
                                         .pivot = {0.5f, 1.0f},  // its top edge is the nozzle mouth
                                         .layer = "Player",
                                         .order = 0,
                                         .position = {0, kNozzleY, 0}},
                                        &rocket);
    // The flame flickers a little from the nozzle down.
    auto& flicker = flame.gameObject().AddComponent<Animator>();
    AnimTrack pulse{AnimProperty::Scale, {{0.0f, 1.0f}, {0.07f, 0.86f}, {0.15f, 1.05f}, {0.22f, 1.0f}}};
    flicker.clips = {AnimClip{"Flicker", 0.22f, true, {pulse}, {}}};
    flicker.defaultClip = "Flicker";
    return flame;
}

}  // namespace

void BuildFlightCamera(GamePlayParts& parts) {
    Camera& camera = WorldBuild::AddCamera(
        {.position = {0, GamePlayLayout::kCameraAboveRocket, -10}, .halfHeight = GamePlayLayout::kCameraHalfHeight});
    camera.gameObject().AddComponent<FollowPlayer>();
    parts.camera = &camera;
}

void BuildRocket(GamePlayParts& parts) {
    BuildGroundSensor();

    GameObject& rocket = WorldBuild::AddSprite({.name = "Rocket",
                                                .file = SharedLooks::kRocketSprite,
                                                .size = SharedLooks::kRocketSize,
                                                .layer = "Player",
                                                .order = 1,
                                                .position = {0, GamePlayLayout::kRocketStartY, 0}})
                             .gameObject();
    rocket.SetTag(Tags::Player);
    SpriteRenderer& flame = BuildFlame(rocket.transform());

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
    movement.EngineSprite = &flame;

    // Drawn with the rocket's smoothed pose, so the rocket stays steady on screen.
    if (parts.camera) parts.camera->interpolateWith = &body;
    parts.rocket = &rocket;
    parts.rocketMovement = &movement;
    parts.rocketBody = &body;
}

void BuildController(GamePlayParts& parts) {
    GameObject& controller = GameObject::Create("GamePlay");
    auto& records = controller.AddComponent<GP_Records>();
    records.Glb_Records = ServiceTemplates::Records();
    auto& gamePlay = controller.AddComponent<WS_GamePlay>();
    gamePlay._Globals = ServiceTemplates::Globals();
    gamePlay.csRecords = &records;
    gamePlay.csUIControl = parts.flightUi;
    gamePlay.cs_Rocket = parts.rocketMovement;
    gamePlay.rbPlayer = parts.rocketBody;
    gamePlay.RadarPos = parts.radarPos;
    records.csHiehgtIndicator = parts.heightIndicator;
    if (parts.rocketMovement) parts.rocketMovement->_GamePlay = &gamePlay;
}
