#include "game/scenes/gameplay/SkySetup.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/Tags.h"
#include "game/scenes/FloatingTextTemplate.h"
#include "game/scenes/SkyTemplates.h"
#include "game/scenes/gameplay/GamePlayParts.h"
#include "game/world/GP_Boundry.h"
#include "game/world/GP_SpawnedObjectsPool.h"
#include "game/world/GP_SpawnerBonus.h"
#include "game/world/GP_SpawnerClouds.h"
#include "game/world/GP_SpawnerEnemy.h"

using engine::GameObject;

namespace {

// The play field: 44 by 44 units around the view, leaning 15 units ahead while the rocket climbs.
constexpr float kFieldSize = 44.0f;
constexpr float kStartLean = 15.0f;
// Out of every view and every sensor: far below the ground.
constexpr engine::Vector3 kBackstage{0.0f, -1000.0f, 0.0f};

GameObject& ControllerObject(const SkySetupRefs& refs) {
    if (refs.gameController) return *refs.gameController;
    if (GameObject* found = GameObject::FindWithTag(Tags::GameController)) return *found;
    GameObject& made = GameObject::Create("GameController");
    made.SetTag(Tags::GameController);
    return made;
}

// Each template field holds the sky object of its own name.
void SetEnemyTemplates(GP_SpawnerEnemy& s) {
    for (const GP_SpawnerEnemy::TemplateField& f : GP_SpawnerEnemy::TemplateFields())
        s.*f.field = SkyTemplates::Named(f.objectName);
}

void SetCloudTemplates(GP_SpawnerClouds& s) {
    using namespace SkyTemplates;
    engine::ObjectTemplate* white[] = {&s.gobjClouds1, &s.gobjClouds2, &s.gobjClouds3, &s.gobjClouds4,
                                       &s.gobjClouds5, &s.gobjClouds6, &s.gobjClouds7};
    for (int i = 0; i < 7; ++i) *white[i] = WhiteCloud(i);
    s.gobjBClouds1 = BlackCloud(0);
    s.gobjBClouds2 = BlackCloud(1);
    s.gobjBClouds3 = BlackCloud(2);
    s.gobjBlackHoles1 = BlackHole(0);
    s.gobjBlackHoles2 = BlackHole(1);
    s.gobjBlackHoles3 = BlackHole(2);
}

}  // namespace

SkySetupResult SetupSky(const SkySetupRefs& refs) {
    engine::Rigidbody2D* rbRocket = refs.rocket ? refs.rocket->GetComponent<engine::Rigidbody2D>() : nullptr;

    // The pool exists before any spawner starts creating objects.
    GameObject& controller = ControllerObject(refs);
    GP_SpawnedObjectsPool* pool = controller.GetComponent<GP_SpawnedObjectsPool>();
    if (!pool) pool = &controller.AddComponent<GP_SpawnedObjectsPool>();

    // The boundary rides with the camera, so the field stays centred on the view.
    GameObject& boundry = GameObject::Create("Boundry", refs.camera ? &refs.camera->transform() : nullptr);
    boundry.SetTag(Tags::Boundry);
    boundry.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto& box = boundry.AddComponent<engine::BoxCollider2D>();
    box.size = {kFieldSize, kFieldSize};
    box.offset = {0.0f, kStartLean};
    auto& field = boundry.AddComponent<GP_Boundry>();
    field.rbPlayer = rbRocket;
    field._Collider = &box;

    // The sky's objects are made inside their parents and wait there until they are first
    // placed. The parents stand far below the ground, so an object that is switched into play
    // is never drawn at its birthplace in the frame before physics catches up with its new spot.
    GameObject& wrapperEnemies = GameObject::Create("WrapperEnemies");
    GameObject& wrapperClouds = GameObject::Create("WrapperClouds");
    GameObject& wrapperBonus = GameObject::Create("WrapperBonus");
    for (GameObject* wrapper : {&wrapperEnemies, &wrapperClouds, &wrapperBonus})
        wrapper->transform().SetPosition(kBackstage);

    GameObject& clouds = GameObject::Create("SpawnerClouds");
    auto& spawnerClouds = clouds.AddComponent<GP_SpawnerClouds>();
    spawnerClouds.WrapperClouds = &wrapperClouds;
    SetCloudTemplates(spawnerClouds);
    spawnerClouds.rbRocket = rbRocket;
    spawnerClouds._Pool = pool;

    GameObject& enemies = GameObject::Create("SpawnerEnemy");
    auto& spawnerEnemy = enemies.AddComponent<GP_SpawnerEnemy>();
    spawnerEnemy.Wrapper = &wrapperEnemies;
    SetEnemyTemplates(spawnerEnemy);
    spawnerEnemy.rbRocket = rbRocket;
    spawnerEnemy._Pool = pool;

    GameObject& bonus = GameObject::Create("SpawnerBonus");
    auto& spawnerBonus = bonus.AddComponent<GP_SpawnerBonus>();
    spawnerBonus.Wrapper = &wrapperBonus;
    spawnerBonus.gobjBonus_Fuel = SkyTemplates::FuelBonus();
    spawnerBonus.gobjBonus_Health = SkyTemplates::RepairBonus();
    spawnerBonus.gobjBonus_Coin =
        SkyTemplates::CoinBonus(refs.floatingText ? refs.floatingText : FloatingTextTemplate::FloatingTextPrefab());

    return {&controller, &boundry};
}

void BuildSky(GamePlayParts& parts) {
    SetupSky(SkySetupRefs{parts.rocket, parts.camera ? &parts.camera->gameObject() : nullptr});
}
