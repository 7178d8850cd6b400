// Where a sky object is placed again: top and side entries ahead of the rocket, the spacing
// test against its own kind (itself included), the ground margin and the facing flip.
#include <cmath>
#include <string>
#include <vector>

#include "SkyTestWorld.h"

using engine::Vector3;

namespace {

class Placement : public SkyTestWorld {
protected:
    // An object in play, with the rocket turned to `rotation` and one frame run so the object
    // has read the direction of flight and the boundary's lean.
    GP_SpawnedObjects& InPlayFacing(float rotation) {
        GP_SpawnedObjects& s = Spawn();
        s.SetActive(true);
        rbRocket->SetRotation(rotation);
        Frame();
        return s;
    }
    // Draws that make a top entry land exactly on (x, y) for the object's current area.
    void QueueTopEntry(const GP_SpawnedObjects& s, float x, float y) {
        const float camY = camera->transform().position().y;
        const float lo = s.GetUpdateUp() ? camY + 7.0f : s.Boundry_Bottom();
        const float hi = s.GetUpdateUp() ? s.Boundry_Top() : camY - 7.0f;
        draws.Push({0.9f, (x - s.Boundry_Left()) / (s.Boundry_Right() - s.Boundry_Left()), (y - lo) / (hi - lo)});
    }
};

TEST_F(Placement, RocketRotationDecidesAboveOrBelow) {
    struct Row {
        float rotation;
        bool up;
    };
    const Row rows[] = {{0.0f, true},     {94.0f, true},   {-94.0f, true},   {94.01f, false},
                        {-94.01f, false}, {180.0f, false}, {-200.0f, false}, {45.0f, true}};
    MoveCamera(0.0f, 50.0f);
    for (const Row& r : rows) {
        SCOPED_TRACE("rotation " + std::to_string(r.rotation));
        GP_SpawnedObjects& s = InPlayFacing(r.rotation);
        EXPECT_EQ(s.GetUpdateUp(), r.up);
        for (int i = 0; i < 20; ++i) {
            s.RandomizePosition();
            if (r.up)
                EXPECT_GE(Pos(s).y, 50.0f);
            else
                EXPECT_LE(Pos(s).y, 43.0f);
        }
    }
}

TEST_F(Placement, EntriesFromTheDrawnValues) {
    // Camera at (2, 50), the box leaning up by 15: area x -20..24, y up to 87.
    MoveCamera(2.0f, 50.0f);
    SkyRandom::Use(&draws);
    struct Row {
        const char* what;
        float rotation;
        std::vector<float> drawn;  // u, then the two spot draws in the order the rule takes them
        float x, y;                // NAN: take the area edge named in `edge`
        const char* edge;
    };
    const Row rows[] = {
        {"u 0.5 is a side entry; u2 0.5 the right side", 0.0f, {0.5f, 0.0f, 0.5f}, 7.0f, 50.0f, ""},
        {"side entry up to the top edge, left side", 0.0f, {0.5f, 1.0f, 0.5001f}, -3.0f, NAN, "top"},
        {"top entry starts camY above the centre", 0.0f, {0.5001f, 0.0f, 0.0f}, -20.0f, 57.0f, ""},
        {"top entry reaches the far corner", 0.0f, {1.0f, 1.0f, 1.0f}, 24.0f, NAN, "top"},
        {"flying down: top entry ends camY below", 120.0f, {0.9f, 0.5f, 1.0f}, 2.0f, 43.0f, ""},
        {"flying down: side entry from the bottom edge", 120.0f, {0.0f, 0.0f, 0.9f}, -3.0f, NAN, "bottom"},
        {"flying down: side entry never above camY below", 120.0f, {0.3f, 1.0f, 0.1f}, 7.0f, 43.0f, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        GP_SpawnedObjects& s = InPlayFacing(r.rotation);
        draws.queue.assign(r.drawn.begin(), r.drawn.end());
        s.RandomizePosition();
        EXPECT_TRUE(draws.queue.empty());
        const std::string edge = r.edge;
        const float y = edge == "top" ? s.Boundry_Top() : edge == "bottom" ? s.Boundry_Bottom() : r.y;
        EXPECT_FLOAT_EQ(Pos(s).x, r.x);
        EXPECT_FLOAT_EQ(Pos(s).y, y);
        EXPECT_EQ(Pos(s).z, 0.0f);
    }
}

TEST_F(Placement, AreaFollowsTheBoundaryAndItsLean) {
    MoveCamera(3.0f, 100.0f);
    GP_SpawnedObjects& s = InPlayFacing(0.0f);
    EXPECT_FLOAT_EQ(s.Boundry_Left(), 3.0f - 22.0f);
    EXPECT_FLOAT_EQ(s.Boundry_Right(), 3.0f + 22.0f);
    EXPECT_FLOAT_EQ(s.Boundry_Top(), 100.0f + 22.0f + 15.0f);
    EXPECT_FLOAT_EQ(s.Boundry_Bottom(), 100.0f - 22.0f + 15.0f);
    box->offset.y = -4.0f;
    Frame();  // read again in the object's frame
    EXPECT_FLOAT_EQ(s.GetOffsetY(), box->offset.y);
    EXPECT_FLOAT_EQ(s.Boundry_Top(), 100.0f + 22.0f + box->offset.y);
}

TEST_F(Placement, SpacingTestPicksTheListOfItsOwnKind) {
    MoveCamera(0.0f, 50.0f);
    using List = GP_SpawnedObjectsPool::List;
    struct Row {
        const char* what;
        SkyKind kind;
        List GP_SpawnedObjectsPool::*neighbourList;
        bool rejected;
    };
    const Row rows[] = {
        {"bird near a bird", SkyKind::Bird, &GP_SpawnedObjectsPool::lst_Birds, true},
        {"bird near a plane", SkyKind::Bird, &GP_SpawnedObjectsPool::lst_Plains, false},
        {"plane near a plane", SkyKind::Plain, &GP_SpawnedObjectsPool::lst_Plains, true},
        {"blimp or balloon", SkyKind::HotAirBalloon, &GP_SpawnedObjectsPool::lst_HotAirBalloons, true},
        {"satellite", SkyKind::Satelite, &GP_SpawnedObjectsPool::lst_Satelites, true},
        {"asteroid", SkyKind::Asteroid, &GP_SpawnedObjectsPool::lst_Asteroids, true},
        {"alien", SkyKind::Alien, &GP_SpawnedObjectsPool::lst_Aliens, true},
        {"black hole", SkyKind::BlackHole, &GP_SpawnedObjectsPool::lst_BlackHoles, true},
        {"white cloud near a white cloud", SkyKind::Cloud, &GP_SpawnedObjectsPool::lst_Clouds, true},
        {"white cloud near a storm cloud", SkyKind::Cloud, &GP_SpawnedObjectsPool::lst_BlackClouds, false},
        {"storm cloud near a storm cloud", SkyKind::BlackCloud, &GP_SpawnedObjectsPool::lst_BlackClouds, true},
        {"storm cloud near a white cloud", SkyKind::BlackCloud, &GP_SpawnedObjectsPool::lst_Clouds, false},
        {"a cloud looks only at clouds", SkyKind::Cloud, &GP_SpawnedObjectsPool::lst_Birds, false},
        {"a bonus is never rejected", SkyKind::Bonus, &GP_SpawnedObjectsPool::lst_Birds, false},
        {"no kind: never rejected", SkyKind::None, &GP_SpawnedObjectsPool::lst_Birds, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        GP_SpawnedObjects& s = InPlayFacing(0.0f);
        s.kind = r.kind;
        engine::GameObject& neighbour = engine::GameObject::Create("Neighbour");
        neighbour.transform().SetPosition({5.0f, 70.0f, 0.0f});
        ((*pool).*r.neighbourList).push_back(&neighbour);

        SkyRandom::Use(&draws);
        QueueTopEntry(s, 6.0f, 70.0f);    // 1 unit from the neighbour
        QueueTopEntry(s, -10.0f, 80.0f);  // well clear of everything
        s.RandomizePosition();
        SkyRandom::Use(nullptr);
        draws.queue.clear();  // an accepted first spot leaves the second one's draws unused
        const Vector3 p = Pos(s);
        if (r.rejected) {
            EXPECT_NEAR(p.x, -10.0f, 1e-4f);
            EXPECT_NEAR(p.y, 80.0f, 1e-4f);
        } else {
            EXPECT_NEAR(p.x, 6.0f, 1e-4f);
            EXPECT_NEAR(p.y, 70.0f, 1e-4f);
        }
        ((*pool).*r.neighbourList).clear();
    }
}

TEST_F(Placement, NewSpotKeepsRootTenFromItsOwnOldSpot) {
    MoveCamera(0.0f, 50.0f);
    GP_SpawnedObjects& s = InPlayFacing(0.0f);
    s.kind = SkyKind::Bird;
    pool->AddBird(s.gameObject());
    const Vector3 old = Pos(s);
    SkyRandom::Use(&draws);
    // 3.1 away (9.61 squared) is too close to itself; 3.2 away (10.24) is far enough.
    QueueTopEntry(s, old.x, old.y + 3.1f);
    QueueTopEntry(s, old.x, old.y + 3.2f);
    s.RandomizePosition();
    EXPECT_NEAR(Pos(s).y, old.y + 3.2f, 1e-4f);

    // Left to the generator, no spot is ever inside the root-ten circle of the one before.
    SkyRandom::Use(nullptr);
    for (int i = 0; i < 300; ++i) {
        const Vector3 before = Pos(s);
        s.RandomizePosition();
        const Vector3 d = Pos(s) - before;
        ASSERT_GE(d.x * d.x + d.y * d.y, 10.0f) << "placement " << i;
    }
}

TEST_F(Placement, GroundMarginLiftsLowSpotsWithoutSpacing) {
    // The camera low near the ground: the band above it starts at -5 + 7 = 2, still under 4.
    MoveCamera(0.0f, -5.0f);
    GP_SpawnedObjects& s = InPlayFacing(0.0f);
    s.kind = SkyKind::Bird;
    engine::GameObject& neighbour = engine::GameObject::Create("Neighbour");
    pool->AddBird(neighbour);
    const float top = s.Boundry_Top();  // -5 + 22 + 15 = 32
    const float lifted = 2.0f + (top - 2.0f) * 0.5f;
    neighbour.transform().SetPosition({5.0f, lifted, 0.0f});  // exactly where the lift lands

    SkyRandom::Use(&draws);
    // Side entry on the right at y 1; the first lift draws 2 (still too low), the second lands
    // on the neighbour: the lifted spot is not spacing-tested.
    draws.Push({0.2f, (1.0f + 5.0f) / (top + 5.0f), 0.5f, 0.0f, 0.5f});
    s.RandomizePosition();
    EXPECT_TRUE(draws.queue.empty());
    EXPECT_FLOAT_EQ(Pos(s).x, 5.0f);
    EXPECT_FLOAT_EQ(Pos(s).y, lifted);

    SkyRandom::Use(nullptr);
    for (float camY : {-5.0f, 0.0f, 3.0f, 8.0f}) {
        MoveCamera(0.0f, camY);
        for (float rotation : {0.0f, 150.0f}) {
            rbRocket->SetRotation(rotation);
            Frame();
            for (int i = 0; i < 100; ++i) {
                s.RandomizePosition();
                ASSERT_GE(Pos(s).y, 4.0f) << "camera y " << camY << ", rotation " << rotation;
            }
        }
    }

    // A view so far below the ground that the whole band above it lies under the margin: the
    // spot goes to the margin itself instead of drawing forever.
    MoveCamera(0.0f, -60.0f);
    rbRocket->SetRotation(0.0f);
    Frame();
    s.RandomizePosition();
    EXPECT_EQ(Pos(s).y, 4.0f);
}

TEST_F(Placement, FacingAlternatesAndResetsSpin) {
    MoveCamera(0.0f, 50.0f);
    GP_SpawnedObjects& s = Spawn(10, 0, /*side=*/false);
    s.CanRotate();
    s.SetActive(true);  // first placement: side false, mirrored
    EXPECT_LT(s.transform().right().x, -0.999f);
    EXPECT_TRUE(s.GetSideSwitch());
    for (int i = 0; i < 10; ++i) Frame();  // spins a little
    s.RandomizePosition();
    EXPECT_GT(s.transform().right().x, 0.999f);  // unmirrored, spin about z gone
    EXPECT_NEAR(s.transform().up().y, 1.0f, 1e-5f);
    EXPECT_FALSE(s.GetSideSwitch());
}

TEST_F(Placement, OutOfPlayObjectIsHiddenButStillMoved) {
    MoveCamera(0.0f, 50.0f);
    GP_SpawnedObjects& s = InPlayFacing(0.0f);
    s.SetActive(false);
    EXPECT_TRUE(s.gameObject().activeInHierarchy());  // switching off only clears the flag
    const Vector3 before = Pos(s);
    s.RandomizePosition();
    EXPECT_FALSE(s.gameObject().activeInHierarchy());
    EXPECT_FALSE(Pos(s) == before);
    s.SetActive(true);
    EXPECT_TRUE(s.gameObject().activeInHierarchy());
}

TEST_F(Placement, CrowdedFieldStillFinishesThePlacement) {
    // A bird list that covers the whole field at less than root ten: no spot can pass. The
    // placement gives up after a bounded number of draws instead of hanging the game.
    MoveCamera(0.0f, 50.0f);
    GP_SpawnedObjects& s = InPlayFacing(0.0f);
    s.kind = SkyKind::Bird;
    for (float x = -23.0f; x <= 23.0f; x += 2.0f)
        for (float y = 40.0f; y <= 90.0f; y += 2.0f) {
            engine::GameObject& o = engine::GameObject::Create("Crowd");
            o.transform().SetPosition({x, y, 0.0f});
            pool->AddBird(o);
        }
    s.RandomizePosition();
    EXPECT_GE(Pos(s).y, 50.0f);
    EXPECT_LE(Pos(s).y, s.Boundry_Top());
}

}  // namespace
