// Every template of the sky builds a drawable, touchable, weightless object: its drawing at the
// drawing's own proportions, a sensor inside the drawing, its tag, and (enemies) a dust puff.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "SkyTestWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/AssetFolder.h"
#include "game/scenes/SkyTemplates.h"
#include "game/world/GP_DustPuff.h"

namespace {

// The drawing's view box, read from the file the game will load.
bool ViewBox(const std::string& file, float& w, float& h) {
    std::ifstream in(engine::AssetFolder() + "/sprites/" + file);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    const std::string s = text.str();
    if (!std::regex_search(s, m, std::regex("viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\""))) return false;
    w = std::stof(m[1]);
    h = std::stof(m[2]);
    return true;
}

class SkyTemplatesTest : public SkyTestWorld {};

TEST_F(SkyTemplatesTest, EveryTemplateIsDrawnTouchableAndWeightless) {
    using namespace SkyTemplates;
    struct Row {
        engine::ObjectTemplate t;
        const char* tag;
    };
    std::vector<Row> rows;
    for (int i = 0; i < 2; ++i)
        for (auto f : {Bird, Blimp, Airplane, Satellite, AsteroidBig, AsteroidSmall}) rows.push_back({f(i), "Enemy"});
    for (int i = 0; i < 3; ++i) rows.push_back({HotAirBalloon(i), "Enemy"});
    for (int i = 0; i < 9; ++i) rows.push_back({Alien(i), "Enemy"});
    for (int i = 0; i < 7; ++i) rows.push_back({WhiteCloud(i), ""});
    for (int i = 0; i < 3; ++i) rows.push_back({BlackCloud(i), "BlackCloud"});
    for (int i = 0; i < 3; ++i) rows.push_back({BlackHole(i), "BlackHole"});
    rows.push_back({FuelBonus(), "Fuel"});
    rows.push_back({RepairBonus(), "Health"});
    rows.push_back({CoinBonus(), "Coin"});
    ASSERT_EQ(rows.size(), 24u + 13u + 3u);  // every enemy field, cloud and hole field, and bonus

    std::vector<std::string> drawings;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.t.name);
        engine::GameObject& o = engine::World::Instantiate(r.t);
        EXPECT_EQ(o.tag(), r.tag);

        auto* sprite = o.GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        float w = 0, h = 0;
        ASSERT_TRUE(ViewBox(sprite->sprite.file, w, h)) << sprite->sprite.file;
        EXPECT_NEAR(sprite->sprite.size.x, w / 100.0f, 1e-4f);  // 100 drawing units per world unit
        EXPECT_NEAR(sprite->sprite.size.y, h / 100.0f, 1e-4f);
        drawings.push_back(sprite->sprite.file);

        auto* body = o.GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->gravityScale(), 0.0f);
        EXPECT_EQ(body->angularDrag, 0.0f);
        EXPECT_EQ(body->drag, 0.0f);

        // The touchable part lies within the drawing and covers a fair share of it.
        const engine::Vector2 half = sprite->sprite.size * 0.5f;
        float reachX = 0, reachY = 0, area = 0;
        if (auto* collider = o.GetComponent<engine::BoxCollider2D>()) {
            reachX = std::fabs(collider->offset.x) + collider->size.x * 0.5f;
            reachY = std::fabs(collider->offset.y) + collider->size.y * 0.5f;
            area = collider->size.x * collider->size.y;
        } else {
            auto* circle = o.GetComponent<engine::CircleCollider2D>();
            ASSERT_NE(circle, nullptr);
            reachX = std::fabs(circle->offset.x) + circle->radius;
            reachY = std::fabs(circle->offset.y) + circle->radius;
            area = 3.14159f * circle->radius * circle->radius;
        }
        EXPECT_LE(reachX, half.x + 1e-4f);
        EXPECT_LE(reachY, half.y + 1e-4f);
        EXPECT_GE(area, 0.3f * sprite->sprite.size.x * sprite->sprite.size.y);

        auto* spawned = o.GetComponent<GP_SpawnedObjects>();
        ASSERT_NE(spawned, nullptr);
        EXPECT_EQ(static_cast<bool>(spawned->dustCloud), std::string(r.tag) == "Enemy");
        EXPECT_FALSE(spawned->FloatingTextPrefab);
        EXPECT_NE(o.GetComponent<engine::AudioSource>(), nullptr);
    }
    // No two templates share a drawing: each reads as its own kind.
    std::sort(drawings.begin(), drawings.end());
    EXPECT_EQ(std::unique(drawings.begin(), drawings.end()), drawings.end());
}

TEST_F(SkyTemplatesTest, BlimpsFaceTheWayTheyFly) {
    // A blimp's forward speed is negative: unmirrored it flies to -x, so its nose (drawn to +x)
    // must be drawn flipped; the touchable part flips with it.
    engine::GameObject& blimp = engine::World::Instantiate(SkyTemplates::Blimp(0));
    EXPECT_TRUE(blimp.GetComponent<engine::SpriteRenderer>()->flipX);
    EXPECT_LE(blimp.GetComponent<engine::BoxCollider2D>()->offset.x, 0.0f);
    for (auto f : {SkyTemplates::Bird, SkyTemplates::Airplane, SkyTemplates::Alien})
        EXPECT_FALSE(engine::World::Instantiate(f(0)).GetComponent<engine::SpriteRenderer>()->flipX);
}

TEST_F(SkyTemplatesTest, CoinCarriesTheFloatingNumberItIsGiven) {
    engine::ObjectTemplate number{"Number", [](engine::GameObject&) {}};
    engine::GameObject& coin = engine::World::Instantiate(SkyTemplates::CoinBonus(number));
    EXPECT_EQ(coin.GetComponent<GP_SpawnedObjects>()->FloatingTextPrefab.name, "Number");
}

TEST_F(SkyTemplatesTest, DustPuffSwellsFadesAndGoes) {
    engine::GameObject& dust = engine::World::Instantiate(SkyTemplates::DustCloud());
    auto* sprite = dust.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sortingLayerName, "Effects");
    const float alpha0 = sprite->color.a;
    const float scale0 = dust.transform().localScale().x;
    Frame();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_LT(sprite->color.a, alpha0);
    EXPECT_GT(dust.transform().localScale().x, scale0);
    for (int i = 0; i < 30; ++i) Frame();
    bool gone = true;
    for (auto& o : engine::World::Objects())
        if (!o->isDestroyed() && o->GetComponent<GP_DustPuff>()) gone = false;
    EXPECT_TRUE(gone);
}

}  // namespace
