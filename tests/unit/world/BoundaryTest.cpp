// The play field's lean and exit rule, the bonuses, and what a hit or a collected coin leaves
// behind (dust puff, floating number).
#include <algorithm>
#include <string>

#include "SkyTestWorld.h"
#include "engine/ui/RichTextLabel.h"
#include "game/world/GP_DustPuff.h"
#include "game/world/GP_SpawnerBonus.h"

namespace {

class Field : public SkyTestWorld {};

TEST_F(Field, LeanClampsAtItsLimitsAndStopsWhenPaused) {
    // The lean moves 10 units per second, so a frame of 0.02 adds 0.2: the first frame starts
    // below the limit and may end past it, at 15.15, and the next one adds nothing.
    box->offset.y = 14.95f;
    Frame(0.02f);
    EXPECT_FLOAT_EQ(box->offset.y, 15.15f);  // may pass the limit by one frame's step
    Frame(0.02f);
    EXPECT_FLOAT_EQ(box->offset.y, 15.15f);  // then held

    rbRocket->SetRotation(94.0f);  // still pointing up
    Frame(0.1f);
    EXPECT_FLOAT_EQ(box->offset.y, 15.15f);

    // One frame of 0.1 takes off 1.0, from 15.15 to 14.15. Had the 94 degrees above counted as
    // pointing down, that frame would already have done so.
    rbRocket->SetRotation(-94.01f);  // pointing down: 10 units per second towards -4
    Frame(0.1f);
    EXPECT_FLOAT_EQ(box->offset.y, 14.15f);
    engine::Time::timeScale = 0.0f;
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_FLOAT_EQ(box->offset.y, 14.15f);
    // The time scale is global, so it goes back to 1 before the next loop; at 0 the lean would
    // stay at 14.15.
    engine::Time::timeScale = 1.0f;
    // Five seconds are more than enough for the way down. In steps of 0.5 from 14.15 the lean
    // first reaches the limit after 37 frames, at -4.35, which is why the checks allow up to half
    // a unit below -4.
    for (int i = 0; i < 100; ++i) Frame(0.05f);
    EXPECT_LE(box->offset.y, -4.0f);
    EXPECT_GT(box->offset.y, -4.5f);
    EXPECT_FLOAT_EQ(box->offset.x, 0.0f);
}

TEST_F(Field, LeavingTheFieldPlacesOnlyObjectsInPlay) {
    MoveCamera(0.0f, 50.0f);
    struct Row {
        const char* what;
        bool inPlay;
    };
    for (const Row& r : {Row{"in play: placed again ahead", true}, Row{"out of play: flies on", false}}) {
        SCOPED_TRACE(r.what);
        GP_SpawnedObjects& s = Spawn(4000, 0, true);  // 80 units per second towards +x
        s.SetActive(true);
        s.transform().SetPosition({20.0f, 60.0f, 0.0f});  // near the field's right edge at 22
        Frame();
        // This ends play for the component alone; the game object stays active and keeps flying,
        // as the last check confirms.
        if (!r.inPlay) s.SetActive(false);
        int placedAgain = 0;
        for (int i = 0; i < 10; ++i) {
            const float before = Pos(s).x;
            Frame();
            // The object flies towards +x, so an x smaller than in the frame before can only mean
            // that it was placed again.
            placedAgain += Pos(s).x < before;
        }
        if (r.inPlay) {
            EXPECT_GE(placedAgain, 1);
            // 1.6 is what 80 units per second cover in 0.02 seconds. Ten such steps carry the
            // object that is out of play well past x 30.
            EXPECT_LT(Pos(s).x, 22.5f + 1.6f);  // never more than a step beyond the edge
        } else {
            EXPECT_EQ(placedAgain, 0);
            EXPECT_GT(Pos(s).x, 30.0f);
            EXPECT_TRUE(s.gameObject().activeInHierarchy());
        }
    }
}

TEST_F(Field, BonusesAreInPlayForTheWholeFlight) {
    engine::GameObject& wrapper = engine::GameObject::Create("Wrapper");
    engine::GameObject& o = engine::GameObject::Create("SpawnerBonus");
    auto& spawner = o.AddComponent<GP_SpawnerBonus>();
    spawner.Wrapper = &wrapper;
    spawner.gobjBonus_Fuel = PlainTemplate();
    spawner.gobjBonus_Health = PlainTemplate();
    int floatingNumbers = 0;
    engine::ObjectTemplate coin = PlainTemplate();
    // The capture copies the plain builder before coin.build is replaced, so the new builder
    // extends the old one instead of calling itself. Its floating number has no label and just
    // counts how often one is made.
    coin.build = [base = coin.build, &floatingNumbers](engine::GameObject& g) {
        base(g);
        g.GetComponent<GP_SpawnedObjects>()->FloatingTextPrefab = {
            "Number", [&floatingNumbers](engine::GameObject&) { ++floatingNumbers; }};
    };
    spawner.gobjBonus_Coin = coin;
    Frame();
    ASSERT_EQ(wrapper.transform().childCount(), 12);
    for (int i = 0; i < 12; ++i) {
        auto* b = wrapper.transform().GetChild(i)->gameObject().GetComponent<GP_SpawnedObjects>();
        EXPECT_TRUE(b->objIsBonus() && b->Check_IsActive() && b->gameObject().activeInHierarchy());
        // The first eight children carry no hit value; the last four are the coins.
        EXPECT_EQ(b->hitValue, i < 8 ? 0 : spawner.GetCoinsAddValue());
        EXPECT_EQ(b->GetSpeedForward(), 0.0f);
        EXPECT_GE(Pos(*b).y, 4.0f);
    }
    EXPECT_EQ(floatingNumbers, 1);  // the first coin shows its number as the flight starts
    EXPECT_TRUE(pool->lst_Birds.empty() && pool->lst_Clouds.empty());  // bonuses are in no list
}

TEST_F(Field, CoinNumberShowsTheExtraCoinsBesideTheCoin) {
    engine::ObjectTemplate number{"Number", [](engine::GameObject& g) { g.AddComponent<engine::RichTextLabel>(); }};
    struct Row {
        int hitValue;
        float rocketY;
        const char* shown;
    };
    // Each full 10 units of rocket height add one coin: 125.7 gives 12, so a coin of 10 shows 22.
    // At 9.99 nothing is added yet, and a negative height takes nothing away.
    for (const Row& r : {Row{10, 125.7f, "22"}, Row{10, -5.0f, "10"}, Row{150, 9.99f, "150"}, Row{5, 2000.0f, "205"}}) {
        SCOPED_TRACE(r.shown);
        GP_SpawnedObjects& s = Spawn();
        s.InitBonus(r.hitValue);
        s.FloatingTextPrefab = number;
        s.transform().SetPosition({3.0f, 40.0f, 0.0f});
        rbRocket->SetPosition({0.0f, r.rocketY});
        s.ShowFloatingText();
        // A new object goes to the end of the world's list, so this must be read right after
        // ShowFloatingText(), before anything else is created.
        engine::GameObject& shown = *engine::World::Objects().back();
        auto* label = shown.GetComponent<engine::RichTextLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, r.shown);
        EXPECT_FLOAT_EQ(shown.transform().position().x, 3.0f - 2.55f);
        EXPECT_FLOAT_EQ(shown.transform().position().y, 40.0f - 1.62f);
        EXPECT_EQ(shown.transform().parent(), nullptr);
    }
}

TEST_F(Field, HitLeavesDustWhereTheEnemyWasThenPlacesIt) {
    MoveCamera(0.0f, 50.0f);
    GP_SpawnedObjects& s = Spawn();
    s.dustCloud = {"Dust", [](engine::GameObject& g) {
                       g.AddComponent<engine::SpriteRenderer>();
                       g.AddComponent<GP_DustPuff>();
                   }};
    s.SetActive(true);
    // Copied before the hit, because EnemyHit() moves the enemy away and the dust has to be
    // compared with the old position.
    const engine::Vector3 hitAt = Pos(s);
    s.EnemyHit();
    GP_DustPuff* dust = nullptr;
    for (auto& o : engine::World::Objects())
        if (auto* d = o->GetComponent<GP_DustPuff>()) dust = d;
    ASSERT_NE(dust, nullptr);
    EXPECT_TRUE(dust->transform().position() == hitAt);
    // Without a parent the dust stays where the hit happened while the enemy is placed elsewhere.
    EXPECT_EQ(dust->transform().parent(), nullptr);
    EXPECT_FALSE(Pos(s) == hitAt);

    // The puff removes itself after its lifetime.
    for (int i = 0; i < 40; ++i) Frame();
    bool stillThere = false;
    // An object that is already destroyed may still be in the list, so it is not counted as a
    // remaining puff.
    for (auto& o : engine::World::Objects())
        if (!o->isDestroyed() && o->GetComponent<GP_DustPuff>()) stillThere = true;
    EXPECT_FALSE(stillThere);
}

}  // namespace
