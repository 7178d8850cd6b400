// The radar's sweep, its one blip per collider and revolution, the blip colours and fading, and
// colliders that go while the radar remembers them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/scenery/GP_Radar.h"
#include "game/scenery/GP_RadarPing.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::World;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class RadarTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        engine::Time::timeScale = 1.0f;
        GameObject& host = GameObject::Create("Radar");
        GameObject::Create("Dial", &host.transform());
        GameObject::Create("Sweep", &host.transform());
        radar = &host.AddComponent<GP_Radar>();
        radar->radarLayerMask = Layers::Mask(Layers::Default);
        radar->pfRadarPing = {"RadarPing", [this](GameObject& o) {
                                  o.AddComponent<engine::SpriteRenderer>().sprite.file = "radar_blip.svg";
                                  o.AddComponent<GP_RadarPing>();
                                  made.push_back(&o);
                              }};
    }
    void TearDown() override {
        engine::Time::timeScale = 1.0f;
        World::Reset();
    }

    // A static box sensor of the given tag, centred at (x, y).
    static GameObject& Thing(const char* tag, float x, float y, float size = 1.0f) {
        GameObject& o = GameObject::Create(tag);
        o.SetTag(tag);
        o.transform().SetPosition({x, y, 0});
        o.AddComponent<engine::BoxCollider2D>().size = {size, size};
        return o;
    }
    static void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) World::RunFrame(kFrame);
    }
    std::vector<GP_RadarPing*> LiveBlips() const {
        std::vector<GP_RadarPing*> out;
        for (engine::Component* c : World::Components())
            if (auto* p = dynamic_cast<GP_RadarPing*>(c); p && !p->gameObject().isDestroyed()) out.push_back(p);
        return out;
    }

    GP_Radar* radar = nullptr;
    std::vector<GameObject*> made;  // every blip in the order it was made
};

TEST_F(RadarTest, TheSweepTurnsClockwiseAt180DegreesASecondOnTheScaledClock) {
    EXPECT_EQ(radar->sweepTransform, &GameObject::Find("Sweep")->transform());
    EXPECT_FLOAT_EQ(radar->rotationSpeed, 180.0f);
    EXPECT_FLOAT_EQ(radar->radarDistance, 20.0f);
    Run(0.5f);
    EXPECT_NEAR(radar->sweepTransform->eulerAngles().z, 270.0f, 0.01f);
    engine::Time::timeScale = 0.0f;
    Run(1.0f);
    EXPECT_NEAR(radar->sweepTransform->eulerAngles().z, 270.0f, 0.01f);
}

TEST_F(RadarTest, AnObjectTheSweepCrossesForManyFramesBlipsOncePerRevolution) {
    // A wide object 6 units out along +x: the ray meets it for about 20 frames each turn.
    Thing(Tags::Enemy, 6, 0, 4);
    Run(0.05f);
    ASSERT_EQ(made.size(), 1u);
    for (int revolution = 1; revolution <= 3; ++revolution) {
        Run(1.9f);
        EXPECT_EQ(made.size(), static_cast<size_t>(revolution)) << "before revolution " << revolution + 1;
        Run(0.1f);
        EXPECT_EQ(made.size(), static_cast<size_t>(revolution + 1)) << "in revolution " << revolution + 1;
    }
}

TEST_F(RadarTest, TwoObjectsOnTheSameRayBlipInOneFrameTheNearerFirst) {
    Thing(Tags::Coin, 9, -0.2f);
    Thing(Tags::Fuel, 4, -0.2f);
    World::RunFrame(kFrame);  // the sweep points 3 degrees below +x
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NEAR(made[0]->transform().position().x, 3.5f, 0.01f);  // the fuel's near side
    EXPECT_NEAR(made[1]->transform().position().x, 8.5f, 0.01f);
    EXPECT_EQ(made[0]->transform().position().z, 0.0f);
}

TEST_F(RadarTest, BlipsAreColouredByTheTagOfWhatTheyMark) {
    struct Case {
        const char* tag;
        Color color;
    };
    const Case cases[] = {{Tags::Coin, {1, 1, 0, 1}},  {Tags::Fuel, {0, 0, 1, 1}},   {Tags::Health, {1, 0, 0, 1}},
                          {Tags::Enemy, {1, 1, 1, 1}}, {Tags::Ground, {1, 1, 1, 1}}, {"", {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        TearDown();
        made.clear();
        SetUp();
        Thing(c.tag, 5, 0);
        World::RunFrame(kFrame);
        ASSERT_EQ(made.size(), 1u);
        auto* ping = made[0]->GetComponent<GP_RadarPing>();
        EXPECT_EQ(Color(ping->color.r, ping->color.g, ping->color.b, 1), c.color);
        // Tinted from the first frame it is drawn.
        auto* sprite = made[0]->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(sprite->color.r, c.color.r);
        EXPECT_EQ(sprite->color.b, c.color.b);
    }
}

TEST_F(RadarTest, ABlipShowsFullyForASecondFadesOverTheNextAndThenGoes) {
    Thing(Tags::Coin, 5, 0);
    World::RunFrame(kFrame);
    ASSERT_EQ(made.size(), 1u);
    auto* ping = made[0]->GetComponent<GP_RadarPing>();
    auto* sprite = made[0]->GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(ping->disappearTimerMax, 2.0f);
    Run(0.5f);
    EXPECT_NEAR(ping->color.a, 1.5f, 0.02f);  // above 1: drawn fully opaque
    EXPECT_NEAR(sprite->color.a, ping->color.a, 1e-6f);
    Run(1.0f);
    EXPECT_NEAR(ping->color.a, 0.5f, 0.02f);
    // The game paused: the blip neither fades nor goes.
    engine::Time::timeScale = 0.0f;
    Run(3.0f);
    EXPECT_NEAR(ping->color.a, 0.5f, 0.02f);
    engine::Time::timeScale = 1.0f;
    Run(0.4f);
    ASSERT_EQ(LiveBlips().size(), 1u);
    Run(0.2f);
    // Gone after two seconds of its own; the object it marked is blipped anew meanwhile only
    // once the sweep came round again.
    for (GP_RadarPing* p : LiveBlips()) EXPECT_NE(&p->gameObject(), made[0]);
}

TEST_F(RadarTest, OnlyTheRadarsLayersAreSeen) {
    Thing(Tags::Coin, 5, 0).SetLayer(Layers::Radar);
    Thing(Tags::Fuel, 5, 2);
    Run(2.0f);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->transform().position().y, 2.0f, 0.6f);
}

TEST_F(RadarTest, AColliderThatWentIsForgottenAndNeverRead) {
    GameObject& coin = Thing(Tags::Coin, 5, 0);
    GameObject& fuel = Thing(Tags::Fuel, 6, 0);
    World::RunFrame(kFrame);
    ASSERT_EQ(radar->colliderList.size(), 2u);
    // One destroyed, one switched off, both still within this revolution.
    World::Destroy(coin);
    fuel.SetActive(false);
    World::RunFrame(kFrame);
    World::RunFrame(kFrame);
    EXPECT_TRUE(radar->colliderList.empty());
    // Back onto the same spot within the same revolution: a new coin where the old one was
    // (perhaps in its very memory) and the fuel switched on again both blip anew.
    Thing(Tags::Coin, 5, 0);
    fuel.SetActive(true);
    const size_t before = made.size();
    radar->sweepTransform->SetEulerAngles({0, 0, 3.0f});
    World::RunFrame(kFrame);
    ASSERT_EQ(made.size(), before + 2);
    EXPECT_EQ(made[before]->GetComponent<GP_RadarPing>()->color.b, 0.0f);  // the coin, nearer
    EXPECT_EQ(made[before + 1]->GetComponent<GP_RadarPing>()->color.b, 1.0f);
}

}  // namespace
