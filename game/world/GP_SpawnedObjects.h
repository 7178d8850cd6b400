#pragma once
// Every enemy, cloud, black hole and bonus of the sky carries one of these. Objects are created
// once at the start of a flight and recycled: whenever one leaves the play field, is hit or is
// collected it is placed again ahead of the rocket, spaced from the others of its kind.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "game/world/SkyKind.h"

namespace engine {
class Camera;
class GameObject;
class BoxCollider2D;
class Rigidbody2D;
class AudioSource;
class SpriteRenderer;
struct AudioClip;
}  // namespace engine

class GP_SpawnedObjectsPool;

class GP_SpawnedObjects : public engine::Component {
public:
    SKY_COMPONENT(GP_SpawnedObjects)

    GP_SpawnedObjects();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void DumpFields(engine::FieldWriter& w) const override;

    // --- set-up by the spawners ---
    void InitEnemy(bool side, std::int32_t _speedForward, std::int32_t _speedUp, std::int32_t _hitValue);
    void InitBonus(std::int32_t _hitValue);
    void InitCloud(bool side, bool bCloud);
    void InitBlackHole(bool side);
    void HasZigZagMove(bool ZigZagNot0);
    void CanRotate();
    void CanShrink();
    void SetShrinkProperties(float min, float max, float y);

    // --- stage switching and the boundary ---
    void SetActive(bool _active);
    bool Check_IsActive() const { return IsActive; }

    // --- placement and contacts ---
    void RandomizePosition();
    void EnemyHit();
    void PlaySound();
    void ShowFloatingText();

    // Edges of the placement area around the boundary object.
    float Boundry_Left() const;
    float Boundry_Right() const;
    float Boundry_Top() const;
    float Boundry_Bottom() const;

    // Read-only views for the driver's dump and for tests.
    float GetSpeedForward() const { return speedForward; }
    float GetSpeedUp() const { return speedUp; }
    bool GetIsActive() const { return IsActive; }
    bool GetUpdateUp() const { return UpdateUp; }
    bool GetSideSwitch() const { return sideSwitch; }
    float GetOffsetY() const { return offsetY; }
    float GetRotateSpeed() const { return RotateSpeed; }
    bool GetCanRotate() const { return objCanRotate; }
    bool GetCanShrink() const { return objCanShrink; }
    bool GetIsZigZagMove() const { return objIsZigZagMove; }
    bool GetZigZagNot0() const { return objZigZagNot0; }
    const std::array<float, 3>& GetShrinkProperties() const { return objShrinkProperties; }
    bool activeInScene() const;

    // Fields the rocket and the spawners read or set directly.
    std::int32_t hitValue = 0;
    SkyKind kind = SkyKind::None;
    // The kind as flags; a storm cloud is a cloud too.
    bool objIsBonus() const { return kind == SkyKind::Bonus; }
    bool objIsCloud() const { return kind == SkyKind::Cloud || kind == SkyKind::BlackCloud; }
    bool objIsBlackHole() const { return kind == SkyKind::BlackHole; }
    bool objIsBCloud() const { return kind == SkyKind::BlackCloud; }
    bool objIsBird() const { return kind == SkyKind::Bird; }
    bool objIsPlain() const { return kind == SkyKind::Plain; }
    bool objIsHotAirBalloon() const { return kind == SkyKind::HotAirBalloon; }
    bool objIsSatelite() const { return kind == SkyKind::Satelite; }
    bool objIsAsteroid() const { return kind == SkyKind::Asteroid; }
    bool objIsAlien() const { return kind == SkyKind::Alien; }
    engine::ObjectTemplate dustCloud;
    engine::AudioClip* audio_Sound = nullptr;
    engine::ObjectTemplate FloatingTextPrefab;

private:
    void InitPosition();
    void CheckIsActive();
    bool ClosestObject(engine::Vector3 position) const;
    void UpdateShrink();
    void UpdateClouds();
    void UpdateZigZagMove();
    void ChooseCandidate(float& x, float& y) const;
    float RocketRotation() const;
    float RocketY() const;

    engine::Camera* m_Camera = nullptr;
    const float camX;
    const float camY;
    engine::GameObject* _Boundry = nullptr;
    engine::BoxCollider2D* _BoundryCollider = nullptr;
    float offsetY;
    const float sizeX;
    const float sizeY;
    engine::Rigidbody2D* rbThis = nullptr;
    engine::Rigidbody2D* rbPlayer = nullptr;
    bool UpdateUp;
    float speedForward = 0.0f;
    float speedUp = 0.0f;
    bool sideSwitch = false;
    bool IsActive = false;
    bool objIsZigZagMove = false;
    bool objZigZagNot0 = false;
    bool objCanShrink = false;
    std::array<float, 3> objShrinkProperties{0.0f, 0.0f, 0.0f};
    bool objCanRotate = false;
    float RotateSpeed = 0.0f;
    engine::AudioSource* audioSource = nullptr;
    GP_SpawnedObjectsPool* _Pool = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;  // the material whose alpha a white cloud varies
};
