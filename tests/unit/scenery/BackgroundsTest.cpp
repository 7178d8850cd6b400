// The scenery's endless layers: the ground leapfrog at its strict edges and after a change of
// reference, the star columns and rows, the sky colours as the rocket climbs and falls, and the
// planets' sizes and places.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/core/Tags.h"
#include "game/scenery/GP_Backgrounds.h"
#include "game/world/SkyRandom.h"
#include "tests/unit/scenery/DumpedFields.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::World;

namespace {

constexpr float kTile = 26.417f;
constexpr float kHalfViewWidth = 3.825f;
const Color kSceneSky = Color::Hex(0xC5E9E9);
// Painted over the camera's colour to see whether anything sets it again.
const Color kMarker{0.5f, 0.25f, 0.125f, 1.0f};

class BackgroundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        GameObject& cam = GameObject::Create("Main Camera");
        cam.transform().SetPosition({0, 3.4f, -10});
        camera = &cam.AddComponent<engine::Camera>();
        camera->backgroundColor = kSceneSky;

        rocket = &GameObject::Create("Rocket");
        rocket->SetTag(Tags::Player);

        GameObject& host = GameObject::Create("Backgrounds");
        bg = &host.AddComponent<GP_Backgrounds>();
        bg->BG_Ground1 = Place("BG_Ground1", {0, -1.55f, 0});
        bg->BG_Ground2 = Place("BG_Ground2", {kTile, -1.55f, 0});
        bg->BGTrans1 = Place("BGTrans1", {0, 330, 0});
        bg->BGTrans2 = Place("BGTrans2", {0, 520, 0});
        bg->StarBot1 = Place("StarBot1", {0, 525, 5});
        bg->StarBot2 = Place("StarBot2", {360, 525, 5});
        bg->Stars11 = Place("Stars11", {0, 885, 5});
        bg->Stars12 = Place("Stars12", {360, 885, 5});
        bg->Stars21 = Place("Stars21", {0, 1245, 5});
        bg->Stars22 = Place("Stars22", {360, 1245, 5});
        bg->Planet1 = Place("Planet1", {});
        bg->Planet2 = Place("Planet2", {});
        bg->Planet3 = Place("Planet3", {});
        bg->Planet4 = Place("Planet4", {});
    }
    void TearDown() override {
        SkyRandom::Use(nullptr);
        World::Reset();
    }

    static Transform* Place(const std::string& name, Vector3 position) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(position);
        return &o.transform();
    }
    // The rocket at (x, y), then one frame for the scenery to answer.
    void FlyTo(float x, float y = 0.0f) {
        rocket->transform().SetPosition({x, y, 0});
        World::RunFrame(1.0f / 60.0f);
    }
    bool Flag(const char* name) const { return DumpedFields(*bg).Flag(name); }
    float GroundX(int tile) const { return (tile == 1 ? bg->BG_Ground1 : bg->BG_Ground2)->position().x; }

    engine::Camera* camera = nullptr;
    GameObject* rocket = nullptr;
    GP_Backgrounds* bg = nullptr;
};

TEST_F(BackgroundsTest, TheSpareGroundTileMovesOnlyOnceTheRocketIsStrictlyPastTheLookAhead) {
    FlyTo(-2.0f);  // exactly at the reference's centre − 2: nothing moves
    EXPECT_FLOAT_EQ(GroundX(2), kTile);
    EXPECT_FALSE(Flag("ground1_isLeft"));
    FlyTo(-2.0001f);
    EXPECT_FLOAT_EQ(GroundX(2), -kTile);
    EXPECT_TRUE(Flag("ground1_isLeft"));

    FlyTo(2.0f);  // the spare now lies left; exactly at + 2 it stays there
    EXPECT_FLOAT_EQ(GroundX(2), -kTile);
    FlyTo(2.0001f);
    EXPECT_FLOAT_EQ(GroundX(2), kTile);
    EXPECT_FALSE(Flag("ground1_isLeft"));
    EXPECT_TRUE(Flag("ground1_Active"));
    // The spare keeps its height; its depth becomes 0.
    EXPECT_FLOAT_EQ(bg->BG_Ground2->position().y, -1.55f);
}

TEST_F(BackgroundsTest, AfterAChangeOfReferenceTheOldSideFlagPutsTheSpareWhereItLiesOnce) {
    FlyTo(13.2085f);  // exactly half a tile: still the same reference
    EXPECT_TRUE(Flag("ground1_Active"));
    FlyTo(13.21f);
    EXPECT_FALSE(Flag("ground1_Active"));  // tile 2 is the reference now
    EXPECT_FALSE(Flag("ground1_isLeft"));  // the flag still tells the old reference's side
    // Next frame: the rocket is more than 2 left of the new reference, so its spare (tile 1) is
    // put one tile to the left of it, which is where it already lies, and the flag flips.
    FlyTo(13.22f);
    EXPECT_FLOAT_EQ(GroundX(1), 0.0f);
    EXPECT_TRUE(Flag("ground1_isLeft"));
    // From there the leapfrog goes on to the right.
    FlyTo(kTile + 2.0001f);
    EXPECT_FLOAT_EQ(GroundX(1), 2.0f * kTile);
    EXPECT_FALSE(Flag("ground1_isLeft"));
}

TEST_F(BackgroundsTest, SidewaysFlightsNeverShowTheGroundsOrTheStarsEdge) {
    // Each leg starts where the last ended, so the turns come after the layers moved.
    const std::vector<std::pair<float, float>> legs = {{0, 100}, {100, -100}, {-100, 500}, {500, -700}};
    for (auto [from, to] : legs) {
        const float step = from < to ? 0.07f : -0.07f;
        for (float x = from; (step > 0) ? x <= to : x >= to; x += step) {
            FlyTo(x, 600.0f);
            const float left = x - kHalfViewWidth, right = x + kHalfViewWidth;
            const float g1 = GroundX(1), g2 = GroundX(2);
            const float lo = std::min(g1, g2) - kTile / 2, hi = std::max(g1, g2) + kTile / 2;
            ASSERT_TRUE(std::fabs(g1 - g2) <= kTile * 1.0001f && lo <= left && right <= hi)
                << "ground at x " << x << ": tiles " << g1 << ", " << g2;
            const float s1 = bg->StarBot1->position().x, s2 = bg->StarBot2->position().x;
            ASSERT_TRUE(std::min(s1, s2) - 180 <= left && right <= std::max(s1, s2) + 180 && std::fabs(s1 - s2) == 360)
                << "stars at x " << x << ": columns " << s1 << ", " << s2;
            // The upper tiles ride with their column.
            ASSERT_EQ(bg->Stars11->position().x, s1);
            ASSERT_EQ(bg->Stars21->position().x, s1);
            ASSERT_EQ(bg->Stars12->position().x, s2);
            ASSERT_EQ(bg->Stars22->position().x, s2);
        }
    }
    // Star tiles keep their own height and depth when they move sideways.
    EXPECT_FLOAT_EQ(bg->StarBot2->position().y, 525.0f);
    EXPECT_FLOAT_EQ(bg->Stars12->position().z, 5.0f);
}

TEST_F(BackgroundsTest, UpperStarRowsLeapfrogUpwardsOnlyFrom400) {
    // Rows lowered so that a rocket just under 400 is already close to the top one.
    bg->Stars21->SetPosition({0, 450, 5});
    bg->Stars22->SetPosition({360, 450, 5});
    bg->Stars11->SetPosition({0, 90, 5});
    bg->Stars12->SetPosition({360, 90, 5});
    FlyTo(0, 399.99f);
    EXPECT_FLOAT_EQ(bg->Stars11->position().y, 90.0f);
    EXPECT_TRUE(Flag("starsbig1_Active"));
    FlyTo(0, 400.0f);  // past 450 − 120: row 1 jumps above row 2
    EXPECT_FLOAT_EQ(bg->Stars11->position().y, 810.0f);
    EXPECT_FLOAT_EQ(bg->Stars12->position().y, 810.0f);
    EXPECT_FALSE(Flag("starsbig1_Active"));
    FlyTo(0, 690.0f);  // exactly 810 − 120: not yet
    EXPECT_FLOAT_EQ(bg->Stars21->position().y, 450.0f);
    FlyTo(0, 690.01f);
    EXPECT_FLOAT_EQ(bg->Stars21->position().y, 1170.0f);
    EXPECT_FLOAT_EQ(bg->Stars22->position().y, 1170.0f);
    EXPECT_TRUE(Flag("starsbig1_Active"));
    // Rows never come down again.
    FlyTo(0, 100.0f);
    FlyTo(0, 500.0f);
    EXPECT_FLOAT_EQ(bg->Stars11->position().y, 810.0f);
    EXPECT_FLOAT_EQ(bg->Stars21->position().y, 1170.0f);
}

TEST_F(BackgroundsTest, TheSkyColourChangesOnlyWhenAStateIsEntered) {
    struct Step {
        float y;
        const char* state;  // "" when nothing is entered, so the painted marker must survive
        Color expected;
    };
    // y1 = 330, y2 = 520.
    const Step steps[] = {
        {0, "", kSceneSky},
        {329.99f, "", kSceneSky},
        {330, "dusk", GP_Backgrounds::kDuskColor},
        {519.99f, "", kMarker},
        {520, "space", GP_Backgrounds::kSpaceColor},
        {900, "", kMarker},
        {519.99f, "dusk", GP_Backgrounds::kDuskColor},
        {400, "", kMarker},
        {329.99f, "sky", GP_Backgrounds::kSkyColor},
        {330, "dusk", GP_Backgrounds::kDuskColor},
        {329.99f, "sky", GP_Backgrounds::kSkyColor},
        {-5, "", kMarker},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "y " << s.y);
        if (std::string(s.state).empty() && s.expected == kMarker) camera->backgroundColor = kMarker;
        FlyTo(7.5f, s.y);
        EXPECT_EQ(camera->backgroundColor, s.expected);
        const std::string state = s.state;
        if (!state.empty()) {
            EXPECT_EQ(Flag("CamClrBottom"), state == "sky");
            EXPECT_EQ(Flag("CamClrMiddle"), state == "dusk");
            EXPECT_EQ(Flag("CamClrTop"), state == "space");
        }
    }
    // The backdrops follow the rocket sideways at their own heights.
    EXPECT_EQ(bg->BGTrans1->position(), Vector3(7.5f, 330, 0));
    EXPECT_EQ(bg->BGTrans2->position(), Vector3(7.5f, 520, 0));
}

// Records every draw the planets make, answering each with its lowest value.
class RecordingDraws : public SkyRandom {
public:
    std::vector<std::string> calls;
    std::vector<float> scales;
    size_t next = 0;
    float Range(float a, float b) override {
        calls.push_back("float " + std::to_string(static_cast<int>(a)) + " " + std::to_string(static_cast<int>(b)));
        return next < scales.size() ? scales[next++] : a;
    }
    int Range(int a, int b) override {
        calls.push_back("int " + std::to_string(a) + " " + std::to_string(b));
        return a;
    }
};

TEST_F(BackgroundsTest, PlanetsAreSizedThenPlacedOnceWithBandsByScale) {
    RecordingDraws draws;
    draws.scales = {9.999f, 10.0f, 24.999f, 25.0f};
    SkyRandom::Use(&draws);
    FlyTo(0, 0);
    const std::vector<std::string> expected = {
        "float 5 30",   "float 5 30",   "float 5 30",  "float 5 30",
        "int -500 500", "int 533 1100", "int 127 600",  // scale below 10
        "int -500 500", "int 627 1100", "int 127 600",  // exactly 10: the second band
        "int -500 500", "int 815 1200", "int 127 600",  // just below 25
        "int -500 500", "int 909 1200", "int 127 600",  // exactly 25: the last band
    };
    EXPECT_EQ(draws.calls, expected);
    Transform* planets[] = {bg->Planet1, bg->Planet2, bg->Planet3, bg->Planet4};
    const float lowestY[] = {633, 727, 915, 1009};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(planets[i]->localScale(), Vector3(draws.scales[i], draws.scales[i], 1));
        EXPECT_EQ(planets[i]->position(), Vector3(-500, lowestY[i], 127));
    }
    // They stay put for the rest of the flight.
    const size_t drawn = draws.calls.size();
    FlyTo(50, 700);
    FlyTo(-50, 1000);
    EXPECT_EQ(draws.calls.size(), drawn);
    EXPECT_EQ(bg->Planet4->position(), Vector3(-500, 1009, 127));
}

TEST_F(BackgroundsTest, TheGameGeneratorKeepsEveryPlanetInsideItsBand) {
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        SetUp();
        FlyTo(0, 0);
        for (Transform* p : {bg->Planet1, bg->Planet2, bg->Planet3, bg->Planet4}) {
            const float s = p->localScale().x;
            const Vector3 at = p->position();
            ASSERT_TRUE(s >= 5.0f && s <= 30.0f) << s;
            const float lowest = s < 10 ? 633 : s < 15 ? 727 : s < 20 ? 821 : s < 25 ? 915 : 1009;
            const float highest = s < 15 ? 1199 : 1299;
            EXPECT_TRUE(at.y >= lowest && at.y <= highest) << s << " at " << at.y;
            EXPECT_TRUE(at.x >= -500 && at.x <= 499 && at.z >= 127 && at.z <= 599);
            EXPECT_EQ(at.x, std::floor(at.x));
        }
    }
}

}  // namespace
