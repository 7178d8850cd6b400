#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

class PhysicsBodiesTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

// Every flight builds its ground and boundary anew: whatever physics bodies their colliders
// made must go with them, or each restart leaves more bodies in the world.
TEST_F(PhysicsBodiesTest, DestroyedObjectsLeaveNoBodiesBehind) {
    for (bool withBody : {false, true}) {
        SCOPED_TRACE(withBody ? "collider on a body" : "collider on its own");
        World::Reset();
        GameObject& o = GameObject::Create("o");
        if (withBody) o.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
        o.AddComponent<BoxCollider2D>().size = {2, 2};
        o.AddComponent<CircleCollider2D>();
        World::RunFrame(Time::fixedDeltaTime);
        ASSERT_GT(Physics2D::World().GetBodyCount(), 0);
        World::Destroy(o);
        World::RunFrame(Time::fixedDeltaTime);
        EXPECT_EQ(Physics2D::World().GetBodyCount(), 0);
    }
}

// A body that does not turn leaves its transform's rotation alone from step to step; whatever
// turns it from outside (its own transform, a parent, a mirror) still reaches the body and comes
// back as the world rotation the body holds.
TEST_F(PhysicsBodiesTest, RotationFollowsTheBodyWhateverTurnsIt) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& o = GameObject::Create("o", &parent.transform());
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0.0f);
    o.AddComponent<BoxCollider2D>().size = {1, 1};
    auto step = [] {
        for (int i = 0; i < 3; ++i) World::RunFrame(Time::fixedDeltaTime);
    };
    auto expectZ = [&](float z) {
        EXPECT_NEAR(rb.rotation(), z, 1e-3f);
        EXPECT_NEAR(o.transform().eulerAngles().z, z, 1e-3f);
    };
    step();
    expectZ(0.0f);
    o.transform().SetEulerAngles({0, 0, 30});
    step();
    expectZ(30.0f);
    parent.transform().SetEulerAngles({0, 0, 20});  // the child turns with it: 50 in the world
    step();
    expectZ(50.0f);
    rb.SetAngularVelocity(50.0f);  // one second of turning, then still again
    for (int i = 0; i < 50; ++i) World::RunFrame(Time::fixedDeltaTime);
    rb.SetAngularVelocity(0.0f);
    const float turned = rb.rotation();
    EXPECT_GT(turned, 95.0f);
    step();
    expectZ(turned);
    // Mirrored about y, it stays mirrored and keeps its turn.
    o.transform().SetRotation(Quaternion::Euler(0, 180, 100));
    step();
    EXPECT_NEAR(o.transform().eulerAngles().y, 180.0f, 1e-3f);
    EXPECT_LT(o.transform().right().x, 0.5f);
    EXPECT_NEAR(rb.rotation(), 100.0f, 1e-3f);
}

}  // namespace
