// The game-play scene's sky as the scene builds it: the pool on the controller, the field riding
// with the camera, and the whole population made at the first frame.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/Tags.h"
#include "game/scenes/gameplay/SkySetup.h"
#include "game/world/GP_Boundry.h"
#include "game/world/GP_SpawnedObjects.h"
#include "game/world/GP_SpawnedObjectsPool.h"

namespace {

// Checks SetupSky in a world that holds just a camera and a tagged rocket, so the pool and the
// boundary have to come from the call itself. The first test looks at the wiring, runs one frame
// so that there is a population to count, and then moves the camera to see the field follow. The
// second puts a tagged controller in place beforehand and expects it to be reused.
class SkySetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        // Spots are drawn at random, so a fixed seed gives each run the same sky.
        engine::Random::InitState(3);
        camera = &engine::GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>().orthographicSize = 8.9f;
        camera->transform().SetPosition({0.0f, 4.0f, -10.0f});
        rocket = &engine::GameObject::Create("Rocket");
        rocket->SetTag(Tags::Player);
        rocket->AddComponent<engine::Rigidbody2D>().SetGravityScale(0.0f);
    }
    void TearDown() override { engine::World::Reset(); }

    engine::GameObject* camera = nullptr;
    engine::GameObject* rocket = nullptr;
};

TEST_F(SkySetupTest, BuildsTheWholeSkyAroundTheView) {
    const SkySetupResult sky = SetupSky(SkySetupRefs{rocket, camera});
    ASSERT_NE(sky.gameController, nullptr);
    EXPECT_TRUE(sky.gameController->CompareTag(Tags::GameController));
    auto* pool = sky.gameController->GetComponent<GP_SpawnedObjectsPool>();
    ASSERT_NE(pool, nullptr);

    ASSERT_NE(sky.boundry, nullptr);
    EXPECT_TRUE(sky.boundry->CompareTag(Tags::Boundry));
    EXPECT_EQ(sky.boundry->transform().parent(), &camera->transform());
    auto* box = sky.boundry->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size.x, 44.0f);
    EXPECT_EQ(box->size.y, 44.0f);
    EXPECT_EQ(box->offset.x, 0.0f);
    EXPECT_EQ(box->offset.y, 15.0f);
    EXPECT_EQ(sky.boundry->GetComponent<GP_Boundry>()->_Collider, box);

    engine::World::RunFrame(0.02f);
    int spawned = 0, inPlay = 0;
    for (engine::Component* c : engine::World::Components())
        if (auto* s = dynamic_cast<GP_SpawnedObjects*>(c)) {
            ++spawned;
            if (s->gameObject().activeInHierarchy()) {
                ++inPlay;
                // The ground margin has to hold here, because the area itself reaches lower:
                // camera y 4 - 22 + 15 = -3.
                EXPECT_GE(s->transform().position().y, 4.0f);
                EXPECT_EQ(s->Boundry_Left(), -22.0f);  // the area is centred on the view
            }
        }
    // The 110 enemies are the eight stages, 22 + 15 + 4 + 16 + 10 + 16 + 15 + 12; then come 68
    // clouds, 9 black holes and 12 bonuses.
    EXPECT_EQ(spawned, 110 + 68 + 9 + 12);
    EXPECT_EQ(inPlay, 22 + 68 + 12);  // birds, clouds and bonuses; the rest waits for its height
    EXPECT_EQ(pool->lst_Birds.size(), 22u);
    // The other 12 of the 68 clouds are storm clouds, which are kept in a list of their own.
    EXPECT_EQ(pool->lst_Clouds.size(), 56u);

    // The field goes wherever the view goes.
    camera->transform().SetPosition({3.0f, 250.0f, -10.0f});
    // No frame runs after the move, so the new position must come straight through the parent
    // transform.
    EXPECT_EQ(sky.boundry->transform().position().x, 3.0f);
    EXPECT_EQ(sky.boundry->transform().position().y, 250.0f);
}

TEST_F(SkySetupTest, UsesTheSceneControllerWhenItIsTagged) {
    engine::GameObject& controller = engine::GameObject::Create("GamePlay");
    controller.SetTag(Tags::GameController);
    // The tag is set before this call, since the call has to find the controller by it.
    const SkySetupResult sky = SetupSky(SkySetupRefs{rocket, camera});
    EXPECT_EQ(sky.gameController, &controller);
    EXPECT_NE(controller.GetComponent<GP_SpawnedObjectsPool>(), nullptr);
}

}  // namespace
