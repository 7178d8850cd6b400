#include "game/world/GP_SpawnedObjects.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RichTextLabel.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/core/Tags.h"
#include "game/core/_Mix.h"
#include "game/world/GP_SpawnedObjectsPool.h"
#include "game/world/RocketHeading.h"
#include "game/world/SkyRandom.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// Closer than the square root of this to another of its kind, a new spot is drawn again.
constexpr float kMinSquaredSpacing = 10.0f;
// No sky object is ever placed this close to the ground.
constexpr float kGroundMargin = 4.0f;
// A sky crowded enough to reject every spot (all of a kind parked on the one line a narrow band
// leaves) would otherwise hang the game; after this many draws the last spot is taken as it is.
constexpr int kMaxPlacementAttempts = 2000;
}  // namespace

GP_SpawnedObjects::GP_SpawnedObjects()
    : camX(5.0f), camY(7.0f), offsetY(15.0f), sizeX(22.0f), sizeY(22.0f), UpdateUp(true) {}

void GP_SpawnedObjects::Awake() {
    m_Camera = engine::Camera::main();
    if (GameObject* boundry = GameObject::FindWithTag(Tags::Boundry)) {
        _Boundry = boundry;
        _BoundryCollider = boundry->GetComponent<engine::BoxCollider2D>();
    }
    rbThis = gameObject().GetComponent<engine::Rigidbody2D>();
    if (GameObject* player = GameObject::FindWithTag(Tags::Player))
        rbPlayer = player->GetComponent<engine::Rigidbody2D>();
    // The scene may tag more than one object as its controller; the pool is on one of them.
    for (GameObject* controller : GameObject::FindGameObjectsWithTag(Tags::GameController))
        if ((_Pool = controller->GetComponent<GP_SpawnedObjectsPool>())) break;
    spriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void GP_SpawnedObjects::OnEnable() {
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void GP_SpawnedObjects::Update() {
    if (_BoundryCollider) offsetY = _BoundryCollider->offset.y;
    UpdateUp = RocketPointsUpward(RocketRotation());
}

void GP_SpawnedObjects::FixedUpdate() {
    if (!rbThis) return;
    const float step = engine::Time::fixedDeltaTime;
    const float r = transform().right().x;
    const float u = transform().up().y;
    rbThis->SetVelocity({r * speedForward * step, u * speedUp * step});
    // The body turns about the object's own z axis by RotateSpeed x step within this step.
    if (objCanRotate) rbThis->SetAngularVelocity(RotateSpeed);
}

// --- set-up ---

void GP_SpawnedObjects::InitEnemy(bool side, std::int32_t _speedForward, std::int32_t _speedUp,
                                  std::int32_t _hitValue) {
    InitPosition();
    sideSwitch = side;
    hitValue = _hitValue;
    speedForward = static_cast<float>(_speedForward);
    speedUp = static_cast<float>(_speedUp);
}

void GP_SpawnedObjects::InitBonus(std::int32_t _hitValue) {
    hitValue = _hitValue;
    kind = SkyKind::Bonus;
    IsActive = true;
    RandomizePosition();
}

void GP_SpawnedObjects::InitCloud(bool side, bool bCloud) {
    kind = bCloud ? SkyKind::BlackCloud : SkyKind::Cloud;
    sideSwitch = side;
    objCanShrink = true;
    IsActive = true;
    RandomizePosition();
}

void GP_SpawnedObjects::InitBlackHole(bool side) {
    InitPosition();
    kind = SkyKind::BlackHole;
    sideSwitch = side;
    objCanRotate = true;
    objCanShrink = true;
    SetShrinkProperties(0.5f, 0.7f, 0.0f);
    RotateSpeed = SkyRandom::Get().Range(-10.0f, -3.0f);
}

void GP_SpawnedObjects::HasZigZagMove(bool ZigZagNot0) {
    objZigZagNot0 = ZigZagNot0;
    objIsZigZagMove = true;
}

void GP_SpawnedObjects::CanRotate() {
    objCanRotate = true;
    RotateSpeed = SkyRandom::Get().Range(-10.0f, 10.0f);
}

void GP_SpawnedObjects::CanShrink() { objCanShrink = true; }

void GP_SpawnedObjects::SetShrinkProperties(float min, float max, float y) {
    const float oldHeight = objShrinkProperties[2];
    objShrinkProperties = {min, max, y};
    if (oldHeight == y) return;
    // Objects still above the view change at once; the others at their next placement.
    const float cameraY = m_Camera ? m_Camera->transform().position().y : 0.0f;
    if (transform().position().y > cameraY + camY) UpdateShrink();
}

// --- stage switching ---

void GP_SpawnedObjects::SetActive(bool _active) {
    IsActive = _active;
    if (_active) RandomizePosition();
}

void GP_SpawnedObjects::InitPosition() { gameObject().SetActive(false); }

void GP_SpawnedObjects::CheckIsActive() {
    const bool inScene = gameObject().activeInHierarchy();
    if (IsActive && !inScene)
        gameObject().SetActive(true);
    else if (!IsActive && inScene)
        gameObject().SetActive(false);
}

bool GP_SpawnedObjects::activeInScene() const { return gameObject().activeInHierarchy(); }

// --- placement ---

float GP_SpawnedObjects::Boundry_Left() const { return (_Boundry ? _Boundry->transform().position().x : 0.0f) - sizeX; }
float GP_SpawnedObjects::Boundry_Right() const {
    return (_Boundry ? _Boundry->transform().position().x : 0.0f) + sizeX;
}
float GP_SpawnedObjects::Boundry_Top() const {
    return (_Boundry ? _Boundry->transform().position().y : 0.0f) + sizeY + offsetY;
}
float GP_SpawnedObjects::Boundry_Bottom() const {
    return (_Boundry ? _Boundry->transform().position().y : 0.0f) - sizeY + offsetY;
}

void GP_SpawnedObjects::ChooseCandidate(float& x, float& y) const {
    SkyRandom& random = SkyRandom::Get();
    const Vector3 cam = m_Camera ? m_Camera->transform().position() : Vector3{};
    const float u = random.value();
    if (u > 0.5f) {
        // Top entry: anywhere across the area, beyond the view in the direction of flight.
        x = random.Range(Boundry_Left(), Boundry_Right());
        y = UpdateUp ? random.Range(cam.y + camY, Boundry_Top()) : random.Range(Boundry_Bottom(), cam.y - camY);
    } else {
        // Side entry: at the left or right edge of the view; climbing, from the view's centre line.
        y = UpdateUp ? random.Range(cam.y, Boundry_Top()) : random.Range(Boundry_Bottom(), cam.y - camY);
        const float u2 = random.value();
        x = u2 > 0.5f ? cam.x - camX : cam.x + camX;
    }
}

void GP_SpawnedObjects::RandomizePosition() {
    CheckIsActive();

    float x = 0.0f, y = 0.0f;
    int attempts = 0;
    do {
        ChooseCandidate(x, y);
    } while (ClosestObject({x, y, 0.0f}) && ++attempts < kMaxPlacementAttempts);

    UpdateShrink();
    UpdateClouds();
    UpdateZigZagMove();

    // Near the ground the spot moves up into the band above the view (no new spacing test).
    const float cameraY = m_Camera ? m_Camera->transform().position().y : 0.0f;
    const float top = Boundry_Top();
    if (std::max(cameraY + camY, top) < kGroundMargin) {
        // The whole band lies below the margin: the margin itself is the only allowed spot.
        if (y < kGroundMargin) y = kGroundMargin;
    } else {
        while (y < kGroundMargin) y = SkyRandom::Get().Range(cameraY + camY, top);
    }

    transform().SetPosition({x, y, 0.0f});
    transform().SetLocalRotation(sideSwitch ? engine::Quaternion::Identity()
                                            : engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    sideSwitch = !sideSwitch;
}

bool GP_SpawnedObjects::ClosestObject(Vector3 position) const {
    // Bonuses, and objects of no kind, have no list: they may overlap anything.
    const GP_SpawnedObjectsPool::List* list = _Pool ? _Pool->ListOf(kind) : nullptr;
    if (!list) return false;

    for (const GameObject* other : *list) {
        const Vector3 d = other->transform().position() - position;
        if (d.x * d.x + d.y * d.y + d.z * d.z < kMinSquaredSpacing) return true;
    }
    return false;
}

void GP_SpawnedObjects::UpdateShrink() {
    if (!objCanShrink) return;
    SkyRandom& random = SkyRandom::Get();
    const float w = objShrinkProperties[0] <= 0.0f ? random.Range(0.7f, 1.5f)
                                                   : random.Range(objShrinkProperties[0], objShrinkProperties[1]);
    const float h = objShrinkProperties[2] > 0.0f ? objShrinkProperties[2] : w;
    transform().SetLocalScale({w, h, 1.0f});
}

void GP_SpawnedObjects::UpdateClouds() {
    if (!objIsCloud()) return;
    speedForward = static_cast<float>(SkyRandom::Get().Range(4, 20));
    if (!objIsBCloud() && spriteRenderer) spriteRenderer->color.a = SkyRandom::Get().Range(0.6f, 0.9f);
}

void GP_SpawnedObjects::UpdateZigZagMove() {
    if (!objIsZigZagMove || objZigZagNot0) return;
    speedForward = SkyRandom::Get().Range(-speedForward, speedForward);
    speedUp = SkyRandom::Get().Range(-speedUp, speedUp);
}

// --- contacts ---

void GP_SpawnedObjects::EnemyHit() {
    if (dustCloud) {
        const Vector3 where = transform().position();
        // Built at the hit spot, keeping whatever rotation the dust template gives itself.
        const engine::ObjectTemplate& dust = dustCloud;
        engine::ObjectTemplate placed{dust.name, [&dust, where](GameObject& o) {
                                          dust.build(o);
                                          o.transform().SetPosition(where);
                                      }};
        engine::World::Instantiate(placed);
    }
    RandomizePosition();
}

void GP_SpawnedObjects::PlaySound() {
    GLB_AudioHandler* audio = GLB_AudioHandler::Instance();
    if (!audio || !audio->IsEnabled()) return;
    if (!audioSource || !audio_Sound) return;
    audioSource->PlayOneShot(audio_Sound);
}

void GP_SpawnedObjects::ShowFloatingText() {
    if (!FloatingTextPrefab) return;
    const Vector3 p = transform().position();
    GameObject& text =
        engine::World::Instantiate(FloatingTextPrefab, {p.x - 2.55f, p.y - 1.62f, p.z}, engine::Quaternion::Identity());
    if (auto* label = text.GetComponentInChildren<engine::RichTextLabel>(true))
        label->text = std::to_string(_Mix::GetExtraCoin(hitValue, RocketY()));
}

float GP_SpawnedObjects::RocketRotation() const { return rbPlayer ? rbPlayer->rotation() : 0.0f; }
float GP_SpawnedObjects::RocketY() const { return rbPlayer ? rbPlayer->position().y : 0.0f; }

void GP_SpawnedObjects::DumpFields(engine::FieldWriter& w) const {
    w.Field("camX", camX);
    w.Field("camY", camY);
    w.Field("offsetY", offsetY);
    w.Field("sizeX", sizeX);
    w.Field("sizeY", sizeY);
    w.Field("UpdateUp", UpdateUp);
    w.Field("speedForward", speedForward);
    w.Field("speedUp", speedUp);
    w.Field("sideSwitch", sideSwitch);
    w.Field("IsActive", IsActive);
    w.Field("hitValue", static_cast<int>(hitValue));
    w.Field("objIsBonus", objIsBonus());
    w.Field("objIsCloud", objIsCloud());
    w.Field("objIsBlackHole", objIsBlackHole());
    w.Field("objIsBCloud", objIsBCloud());
    w.Field("objIsBird", objIsBird());
    w.Field("objIsPlain", objIsPlain());
    w.Field("objIsHotAirBalloon", objIsHotAirBalloon());
    w.Field("objIsSatelite", objIsSatelite());
    w.Field("objIsAsteroid", objIsAsteroid());
    w.Field("objIsAlien", objIsAlien());
    w.Field("objIsZigZagMove", objIsZigZagMove);
    w.Field("objZigZagNot0", objZigZagNot0);
    w.Field("objCanShrink", objCanShrink);
    w.Field("objShrinkProperties", std::vector<float>(objShrinkProperties.begin(), objShrinkProperties.end()));
    w.Field("objCanRotate", objCanRotate);
    w.Field("RotateSpeed", RotateSpeed);
}
