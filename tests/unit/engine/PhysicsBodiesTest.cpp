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

}  // namespace
