// Which groups of the sky are in play at which height: the eight enemy stages with the
// near-ground birds, the cloud band with its flattening, and the black holes.
#include <string>
#include <vector>

#include "SkyTestWorld.h"
#include "game/world/GP_SpawnerClouds.h"
#include "game/world/GP_SpawnerEnemy.h"

namespace {

// Drives the enemy and cloud spawners by placing the rocket at a height, running a frame and
// reading back which groups are active. Both spawners are wired by hand to the same pool and
// rocket body, and one plain template fills their template fields, so what tells the groups apart
// is their counts, speeds, hit values and flags. The first frame creates the population. Later
// frames switch groups on and off, and some switches depend on the heights flown before, so the
// order of the FlyTo calls within a test is part of what it checks.
class Stages : public SkyTestWorld {
protected:
    void SetUp() override {
        // The base set-up has to run first: it resets the world and creates the pool and the
        // rocket body that are handed to the spawners below.
        SkyTestWorld::SetUp();
        const engine::ObjectTemplate t = PlainTemplate();
        engine::GameObject& wrapper = engine::GameObject::Create("Wrapper");

        engine::GameObject& e = engine::GameObject::Create("SpawnerEnemy");
        enemy = &e.AddComponent<GP_SpawnerEnemy>();
        // The list holds pointers to members, so this fills the template fields without naming
        // them one by one.
        for (const GP_SpawnerEnemy::TemplateField& f : GP_SpawnerEnemy::TemplateFields()) (*enemy).*f.field = t;
        enemy->Wrapper = &wrapper;
        enemy->rbRocket = rbRocket;
        enemy->_Pool = pool;

        engine::GameObject& c = engine::GameObject::Create("SpawnerClouds");
        clouds = &c.AddComponent<GP_SpawnerClouds>();
        for (engine::ObjectTemplate* f :
             {&clouds->gobjClouds1, &clouds->gobjClouds2, &clouds->gobjClouds3, &clouds->gobjClouds4,
              &clouds->gobjClouds5, &clouds->gobjClouds6, &clouds->gobjClouds7, &clouds->gobjBClouds1,
              &clouds->gobjBClouds2, &clouds->gobjBClouds3, &clouds->gobjBlackHoles1, &clouds->gobjBlackHoles2,
              &clouds->gobjBlackHoles3})
            *f = t;
        clouds->WrapperClouds = &wrapper;
        clouds->rbRocket = rbRocket;
        clouds->_Pool = pool;
    }

    // The rocket (and the camera with it) at height y for one frame.
    void FlyTo(float y) {
        rbRocket->SetPosition({0.0f, y});
        // The view is kept 4 above the rocket, so the field travels along and objects are placed
        // around the new height.
        MoveCamera(0.0f, y + 4.0f);
        Frame();
    }
    // Gives the active stages as ascending digits, so a row can state them as text: at height 51
    // stages 1, 2 and 4 are in play and the result is "124".
    std::string InPlay() const {
        std::string s;
        for (int n = 1; n <= 8; ++n)
            if (enemy->StageInPlay(n)) s += static_cast<char>('0' + n);
        return s;
    }

    GP_SpawnerEnemy* enemy = nullptr;
    GP_SpawnerClouds* clouds = nullptr;
};

TEST_F(Stages, CreationBuildsEveryGroupOutOfPlay) {
    FlyTo(0.0f);
    const int sizes[] = {22, 15, 4, 16, 10, 16, 15, 12};
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(enemy->Stage(n).size(), static_cast<size_t>(sizes[n - 1])) << n;
    EXPECT_EQ(pool->lst_Birds.size(), 22u);
    // 15 from stage 2 plus the 4 blimps of stage 3.
    EXPECT_EQ(pool->lst_HotAirBalloons.size(), 19u);  // blimps are balloons when spacing
    EXPECT_EQ(pool->lst_Plains.size(), 16u);
    EXPECT_EQ(pool->lst_Satelites.size(), 10u);
    EXPECT_EQ(pool->lst_Asteroids.size(), 16u);
    // Stages 7 and 8 share this list: 15 + 12.
    EXPECT_EQ(pool->lst_Aliens.size(), 27u);
    EXPECT_EQ(pool->lst_Clouds.size(), 56u);
    EXPECT_EQ(pool->lst_BlackClouds.size(), 12u);
    EXPECT_EQ(pool->lst_BlackHoles.size(), 9u);
    EXPECT_EQ(clouds->StageClouds().size(), 68u);
    EXPECT_EQ(clouds->StageBlackHoles().size(), 9u);

    // Each group: {stage, first index in the stage list, count, forward, up, hit}.
    struct Group {
        int stage, first, count;
        float forward, up;
        int hit;
    };
    // The counts of each stage's groups add up to its size above, for example 6 + 6 + 5 + 5 = 22
    // for stage 1, so no object goes unchecked.
    const Group groups[] = {
        {1, 0, 6, 24, 0, 1},     {1, 6, 6, 30, 0, 2},    {1, 12, 5, 24, 0, 1},   {1, 17, 5, 30, 0, 2},
        {2, 0, 5, 3, -4, 3},     {2, 5, 5, 5, -8, 4},    {2, 10, 5, 8, -12, 5},  {3, 0, 2, -10, 0, 8},
        {3, 2, 2, -12, 0, 10},   {4, 0, 8, 50, 0, 9},    {4, 8, 8, 50, 0, 12},   {5, 0, 5, 20, 0, 20},
        {5, 5, 5, 50, 0, 25},    {6, 0, 4, 24, -18, 20}, {6, 4, 4, 30, -20, 25}, {6, 8, 4, 24, -18, 20},
        {6, 12, 4, 30, -20, 25}, {7, 0, 3, 30, 30, 15},  {7, 3, 3, 40, 40, 20},  {7, 6, 3, 50, 50, 25},
        {7, 9, 3, 55, 55, 30},   {7, 12, 3, 60, 60, 35}, {8, 0, 3, 65, 65, 40},  {8, 3, 3, 70, 70, 45},
        {8, 6, 3, 70, 70, 50},   {8, 9, 3, 70, 70, 55},
    };
    for (const Group& g : groups) {
        for (int i = 0; i < g.count; ++i) {
            SCOPED_TRACE(::testing::Message() << "stage " << g.stage << " object " << g.first + i);
            const GP_SpawnedObjects* s = enemy->Stage(g.stage)[static_cast<size_t>(g.first + i)];
            EXPECT_EQ(s->GetSpeedForward(), g.forward);
            EXPECT_EQ(s->GetSpeedUp(), g.up);
            EXPECT_EQ(s->hitValue, g.hit);
            // At height 0 stage 1 is already in play, and being placed flips an object's facing,
            // so its starting value can no longer be read there.
            if (g.stage > 1) {  // not yet placed: the facing each group starts with
                // The alternation restarts with each group, because i counts within the group:
                // object 5 of stage 2 is the first of its group and starts with false, although
                // its index in the stage is odd.
                EXPECT_EQ(s->GetSideSwitch(), i % 2 == 1);
                EXPECT_FALSE(s->Check_IsActive());
                EXPECT_FALSE(s->gameObject().activeSelf());
            }
        }
    }
    for (const GP_SpawnedObjects* s : enemy->Stage(5))
        EXPECT_TRUE(s->GetIsZigZagMove() && !s->GetZigZagNot0() && s->GetCanRotate());
    for (int n : {7, 8})
        for (const GP_SpawnedObjects* s : enemy->Stage(n)) EXPECT_TRUE(s->GetIsZigZagMove() && s->GetZigZagNot0());
    // The first and last eight of stage 6 have the same speeds and hit values, so these shrink
    // limits are what sets them apart.
    for (size_t j = 0; j < 16; ++j) {
        const auto& p = enemy->Stage(6)[j]->GetShrinkProperties();
        EXPECT_TRUE(enemy->Stage(6)[j]->GetCanShrink());
        EXPECT_EQ(p[0], j < 8 ? 0.8f : 0.5f);
        EXPECT_EQ(p[1], j < 8 ? 1.3f : 1.0f);
    }
}

TEST_F(Stages, BandsSwitchAtTheirEdges) {
    struct Row {
        float height;
        const char* stages;
        bool nearGround;
        bool clouds, flattened, blackHoles;
    };
    // A climb to space and back, one frame at each height, in this order.
    const Row rows[] = {
        {0, "1", true, true, false, false},       {30, "1", true, true, false, false},
        {31, "12", false, true, false, false},    {30, "1", false, true, false, false},
        {29, "1", true, true, false, false},      {50, "12", false, true, false, false},
        {51, "124", false, true, false, false},   {60, "124", false, true, false, false},
        {61, "1234", false, true, false, false},  {339, "1234", false, true, false, false},
        {340, "234", false, true, false, false},  {399, "234", false, true, false, false},
        {400, "34", false, true, false, false},   {474, "34", false, true, false, false},
        {475, "34", false, true, true, false},    {474, "34", false, true, true, false},
        {473, "34", false, true, false, false},   {479, "34", false, true, true, false},
        {480, "3", false, true, true, false},     {499, "3", false, true, true, false},
        {500, "3", false, false, true, false},    {501, "35", false, false, true, false},
        {529, "35", false, false, true, false},   {530, "5", false, false, true, false},
        {540, "5", false, false, true, false},    {541, "56", false, false, true, false},
        {570, "56", false, false, true, false},   {571, "56", false, false, true, true},
        {600, "56", false, false, true, true},    {601, "567", false, false, true, true},
        {670, "567", false, false, true, true},   {671, "5678", false, false, true, true},
        {5000, "5678", false, false, true, true}, {570, "56", false, false, true, false},
        {480, "3", false, true, true, false},     {473, "34", false, true, false, false},
        {339, "1234", false, true, false, false}, {-5, "1", true, true, false, false},
        {29.5f, "1", true, true, false, false},   {30.5f, "1", true, true, false, false},  // 30.5 rounds to 30
    };
    // The rows share one world and must stay in order, because some states remember the way there.
    // Height 30 keeps the near-ground birds on during the climb, but after 31 has switched them
    // off it leaves them off until 29. Likewise 474 is not flattened on the way up, is still
    // flattened after 475, and clears at 473. The flattened flag also stays on above 500, where
    // the clouds themselves are out of play.
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "height " << r.height);
        FlyTo(r.height);
        // This also pins the rounding: if 30.5 were taken as 31, stage 2 would join and the
        // near-ground birds would drop out.
        EXPECT_EQ(InPlay(), r.stages);
        EXPECT_EQ(enemy->NearGroundInPlay(), r.nearGround);
        EXPECT_EQ(clouds->CloudsInPlay(), r.clouds);
        EXPECT_EQ(clouds->CloudsFlattened(), r.flattened);
        EXPECT_EQ(clouds->BlackHolesInPlay(), r.blackHoles);
        // Every object of a stage follows its stage; stage 1's main birds are the first 12.
        for (int n = 1; n <= 8; ++n) {
            const auto& list = enemy->Stage(n);
            // The last ten birds of stage 1 follow the near-ground switch instead: at 31 they are
            // out while the stage is still in play.
            const size_t count = n == 1 ? 12 : list.size();
            for (size_t i = 0; i < count; ++i) ASSERT_EQ(list[i]->Check_IsActive(), enemy->StageInPlay(n)) << n;
        }
        for (const GP_SpawnedObjects* c : clouds->StageClouds()) ASSERT_EQ(c->Check_IsActive(), r.clouds);
        for (const GP_SpawnedObjects* h : clouds->StageBlackHoles()) ASSERT_EQ(h->Check_IsActive(), r.blackHoles);
    }
}

// The near-ground group acts on a change of its flag, not on its value. The jump from 0 to 340
// skips the heights that would clear the flag, so at 10 it is already on, nothing changes and
// birds 12 to 21 stay out. Passing 31 clears it, and the next descent switches them on again.
TEST_F(Stages, NearGroundBirdsAfterAClimbAbove340) {
    FlyTo(0.0f);
    const auto& birds = enemy->Stage(1);
    for (size_t i = 12; i < 22; ++i) EXPECT_TRUE(birds[i]->Check_IsActive());
    FlyTo(340.0f);  // all 22 birds out of play, the near-ground flag left on
    for (const GP_SpawnedObjects* b : birds) EXPECT_FALSE(b->Check_IsActive());
    EXPECT_TRUE(enemy->NearGroundInPlay());
    FlyTo(10.0f);  // back down: the 12 main birds return, the near-ground group does not
    for (size_t i = 0; i < 22; ++i) EXPECT_EQ(birds[i]->Check_IsActive(), i < 12) << i;
    FlyTo(31.0f);
    FlyTo(10.0f);  // the flag went off at 31, so now they follow
    for (const GP_SpawnedObjects* b : birds) EXPECT_TRUE(b->Check_IsActive());
}

TEST_F(Stages, StageComingBackPlacesItsObjectsAnew) {
    // Only the rocket moves; the view (and the field with it) stays, so nothing leaves it.
    MoveCamera(0.0f, 104.0f);
    // Unlike FlyTo, this leaves the camera alone, so a changed position cannot come from an object
    // falling out of the field and being placed again for that reason.
    const auto RocketAt = [this](float y) {
        rbRocket->SetPosition({0.0f, y});
        Frame();
    };
    RocketAt(100.0f);
    const auto& balloons = enemy->Stage(2);
    std::vector<engine::Vector3> before;
    for (const GP_SpawnedObjects* b : balloons) {
        EXPECT_TRUE(b->gameObject().activeInHierarchy());
        before.push_back(Pos(*b));
    }
    // 20 lies below the stage 2 band, which starts at 31.
    RocketAt(20.0f);  // out of play: they fly on where they are
    for (size_t i = 0; i < balloons.size(); ++i) {
        EXPECT_FALSE(balloons[i]->Check_IsActive());
        EXPECT_TRUE(balloons[i]->gameObject().activeInHierarchy());
        // The old spot is read again here because the balloons have moved since the first visit;
        // the spacing is measured from where each one was just before its return.
        before[i] = Pos(*balloons[i]);
    }
    RocketAt(100.0f);
    for (size_t i = 0; i < balloons.size(); ++i) {
        EXPECT_TRUE(balloons[i]->Check_IsActive());
        const engine::Vector3 d = Pos(*balloons[i]) - before[i];
        // This is a squared distance, so it asks for about 3.16 units. The object is in the list
        // its own spacing test reads, which is why its old spot counts as occupied.
        EXPECT_GE(d.x * d.x + d.y * d.y, 10.0f) << i;  // placed again, away from its old spot
    }
}

}  // namespace
