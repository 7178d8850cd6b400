// The flight's scene as the player sees it: the sky recycles its objects out of view, and no
// object of the sky is drawn anywhere before it has been placed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DataFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/core/_Mix.h"
#include "game/flight/WS_GamePlay.h"
#include "game/scenery/GP_HeightIndicator.h"
#include "game/scenes/Scenes.h"
#include "game/world/GP_SpawnedObjects.h"
#include "tests/unit/progression/TemporaryFolder.h"
#include "tests/unit/scenery/DumpedFields.h"

namespace {

class GamePlaySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Random::InitState(1);
        engine::DataFiles::SetFolder(folder.path);
        RegisterAllScenes();
        // A flight is always reached from the main menu, which brings up every service.
        engine::World::LoadSceneNow(_Mix::scene_MenuMain);
        engine::World::RunFrame(1.0f / 60.0f);
        engine::World::LoadSceneNow(_Mix::scene_GamePlay);
        engine::World::RunFrame(1.0f / 60.0f);
    }
    void TearDown() override {
        engine::World::Reset();
        engine::DataFiles::SetFolder("");
    }
    TemporaryFolder folder;
};

TEST_F(GamePlaySceneTest, SkyEntersAndLeavesOutsideTheView) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * camera->aspect();
    engine::GameObject* field = engine::GameObject::FindWithTag(Tags::Boundry);
    ASSERT_NE(field, nullptr);
    const auto* box = field->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);

    // New objects come in 7 units above the view's centre, or 5 beside it; the field's lower
    // edge, where climbing leaves them behind, is where they are recycled.
    EXPECT_LE(halfHeight, 7.0f);
    EXPECT_LE(halfWidth, 5.0f - 1.1f);  // an airplane (the widest enemy after the blimps) stays hidden
    EXPECT_LE(box->offset.y - box->size.y * 0.5f, -halfHeight);
    // ... and the view still shows plenty of sky above the rocket.
    engine::GameObject* rocket = engine::GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(rocket, nullptr);
    const float ahead = camera->transform().position().y + halfHeight - rocket->transform().position().y;
    EXPECT_GE(ahead, 9.0f);
}

TEST_F(GamePlaySceneTest, NoSkyObjectIsDrawnBeforeItIsPlaced) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 centre = camera->transform().position();
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * camera->aspect();
    int drawnInView = 0;
    for (const auto& owned : engine::World::Objects()) {
        engine::GameObject* o = owned.get();
        if (!o->GetComponent<GP_SpawnedObjects>() || !o->activeInHierarchy()) continue;
        const auto* body = o->GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        const engine::Vector2 drawn = body->RenderPosition();
        if (std::fabs(drawn.x - centre.x) > halfWidth + 2.0f || std::fabs(drawn.y - centre.y) > halfHeight + 2.0f)
            continue;
        ++drawnInView;
        // Whatever shows on the first frame shows where it was placed.
        const engine::Vector3 placed = o->transform().position();
        EXPECT_NEAR(drawn.x, placed.x, 1e-3f) << o->name();
        EXPECT_NEAR(drawn.y, placed.y, 1e-3f) << o->name();
    }
    EXPECT_GT(drawnInView, 0);  // the clouds and bonuses placed at the start are in sight
}

// The radar rides on the rocket and draws into its corner only; the gauge took the stored
// record; at the end the radar is sent where its ray meets nothing.
TEST_F(GamePlaySceneTest, TheInstrumentsRideOnTheRocketAndLeaveWithTheFlight) {
    for (int i = 0; i < 30; ++i) engine::World::RunFrame(1.0f / 60.0f);
    engine::GameObject* rocket = engine::GameObject::FindWithTag(Tags::Player);
    engine::GameObject* anchor = engine::GameObject::Find("RadarPos");
    ASSERT_NE(rocket, nullptr);
    ASSERT_NE(anchor, nullptr);
    auto* body = rocket->GetComponent<engine::Rigidbody2D>();
    body->SetPosition({12.0f, 80.0f});
    for (int i = 0; i < 3; ++i) engine::World::RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(anchor->transform().position().x, 12.0f, 0.2f);
    EXPECT_NEAR(anchor->transform().position().y, 80.0f, 0.2f);

    // Each camera draws its own layers: the dial only in the radar's picture.
    engine::Camera* main = engine::Camera::main();
    std::vector<engine::Camera*> cameras;
    engine::Camera::DrawOrder(cameras);
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0], main);
    auto draws = [](const engine::Camera& camera, const char* name) {
        for (const engine::SpriteDraw& d : engine::RenderSystem::CollectDrawList(camera))
            if (d.renderer->gameObject().name() == name) return true;
        return false;
    };
    EXPECT_FALSE(draws(*main, "Dial"));
    EXPECT_TRUE(draws(*cameras[1], "Dial"));

    // A fresh profile's record is 0: the gauge reads up to 1000 and shows the record at the bottom.
    auto* gauge = engine::GameObject::Find("HeightIndicator")->GetComponent<GP_HeightIndicator>();
    EXPECT_FLOAT_EQ(DumpedFields(*gauge).Number("TopHeight"), 1000.0f);

    auto* game = engine::GameObject::Find("GamePlay")->GetComponent<WS_GamePlay>();
    game->EndGame();
    for (int i = 0; i < 150; ++i) engine::World::RunFrame(1.0f / 60.0f);  // the last blips fade
    EXPECT_NEAR(anchor->transform().position().y, -500.0f, 1e-3f);
    // With the end panel open the radar's picture has gone with the HUD: only the main camera draws.
    engine::Camera::DrawOrder(cameras);
    EXPECT_EQ(cameras, std::vector<engine::Camera*>{main});
    for (engine::Component* c : engine::World::Components())
        EXPECT_NE(c->TypeName(), "GP_RadarPing") << "a blip was made after the flight";
}

}  // namespace
