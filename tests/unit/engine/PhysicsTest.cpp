/*
 * Drives small scenes of boxes through whole fixed steps and checks what physics reports back:
 * trigger events, positions, rotations and ray hits. Most tests build their objects with a shared
 * helper, advance the world by a number of frames one fixed step long, and then read the body, the
 * transform or a log of trigger calls. The log is a component on one of the two overlapping
 * objects and names the other one. Ray casts are the exception: they run without a step in
 * between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

struct TriggerLog : Component {
    SKY_COMPONENT(TriggerLog)
    std::vector<std::string> events;
    void OnTriggerEnter2D(Collider2D& o) override { events.push_back("enter " + o.gameObject().name()); }
    void OnTriggerStay2D(Collider2D& o) override { events.push_back("stay " + o.gameObject().name()); }
    void OnTriggerExit2D(Collider2D& o) override { events.push_back("exit " + o.gameObject().name()); }
    // Matches whole entries, so the event word and the object's name must both agree.
    int Count(const std::string& e) const {
        int n = 0;
        for (auto& s : events) n += s == e;
        return n;
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }

    // Gravity is off unless asked for, so a body stays where it was put until a test gives it a
    // velocity or moves its transform.
    static GameObject& Body(const std::string& name, Vector2 pos, Vector2 box, float gravityScale = 0.0f) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition({pos.x, pos.y, 0});
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.SetGravityScale(gravityScale);
        o.AddComponent<BoxCollider2D>().size = box;
        return o;
    }
    static void Steps(int n) {
        // A frame exactly one fixed step long owes one step, so n frames make n physics steps.
        for (int i = 0; i < n; ++i) World::RunFrame(Time::fixedDeltaTime);
    }
};

TEST_F(PhysicsTest, TriggerEnterStayEveryStepThenExit) {
    GameObject& zone = Body("zone", {0, 0}, {2, 2});
    GameObject& mover = Body("mover", {-3, 0}, {0.5f, 0.5f});
    auto& log = zone.AddComponent<TriggerLog>();
    mover.GetComponent<Rigidbody2D>()->SetVelocity({5, 0});  // 0.1 units per step
    Steps(100);
    EXPECT_EQ(log.Count("enter mover"), 1);
    EXPECT_EQ(log.Count("exit mover"), 1);
    // Overlap spans x in (-1.25, 1.25): 25 steps; every step after the entering one reports a stay.
    int stays = log.Count("stay mover");
    // 25 overlapping steps less the entering one make 24 stays; the margin allows for contacts
    // that begin or end a step early or late.
    EXPECT_GE(stays, 22);
    EXPECT_LE(stays, 26);
    EXPECT_EQ(log.events.front(), "enter mover");
    EXPECT_EQ(log.events.back(), "exit mover");
}

TEST_F(PhysicsTest, DeactivatingAnOverlappingColliderReportsExitToTheOther) {
    GameObject& zone = Body("zone", {0, 0}, {2, 2});
    GameObject& inside = Body("inside", {0, 0}, {0.5f, 0.5f});
    auto& log = zone.AddComponent<TriggerLog>();
    Steps(3);
    ASSERT_EQ(log.Count("enter inside"), 1);
    inside.SetActive(false);
    EXPECT_EQ(log.Count("exit inside"), 1);  // at once, not a step later
    Steps(3);
    EXPECT_EQ(log.Count("exit inside"), 1);
    // The three steps before the deactivation gave one enter and two stays; the count still being
    // 2 shows that the three steps after it reported none.
    EXPECT_EQ(log.Count("stay inside"), 2);
    inside.SetActive(true);
    Steps(3);
    // Coming back counts as a new overlap, although neither object has moved.
    EXPECT_EQ(log.Count("enter inside"), 2);
}

TEST_F(PhysicsTest, StaticColliderWithoutBodyFollowsItsTransform) {
    GameObject& ground = GameObject::Create("ground");
    ground.AddComponent<BoxCollider2D>().size = {10, 1};
    GameObject& rocket = Body("rocket", {0, 5}, {0.5f, 0.5f});
    auto& log = rocket.AddComponent<TriggerLog>();
    // The ground reaches up to y 0.5 and the rocket down to 4.75, so nothing touches yet.
    Steps(2);
    EXPECT_TRUE(log.events.empty());
    ground.transform().SetPosition({0, 5, 0});
    Steps(2);
    EXPECT_EQ(log.Count("enter ground"), 1);
}

TEST_F(PhysicsTest, RotationIsUnwrappedDegreesAndAngularVelocityIsDegreesPerSecond) {
    GameObject& o = Body("spinner", {0, 0}, {1, 1});
    auto* rb = o.GetComponent<Rigidbody2D>();
    rb->angularDrag = 0.0f;
    rb->SetAngularVelocity(450.0f);
    EXPECT_NEAR(rb->angularVelocity(), 450.0f, 1e-3f);
    Steps(50);                                             // one second
    EXPECT_NEAR(rb->rotation(), 450.0f * 0.9512f, 25.0f);  // angular drag 0.05 by default
    // Only an unwrapped angle can pass 360.
    EXPECT_GT(rb->rotation(), 360.0f);
    // The transform shows the same turn, wrapped.
    EXPECT_NEAR(o.transform().eulerAngles().z, rb->rotation() - 360.0f, 1e-2f);
}

TEST_F(PhysicsTest, GravityScaleZeroHoversAndATenthFallsSlowly) {
    GameObject& hover = Body("hover", {0, 0}, {1, 1}, 0.0f);
    GameObject& fall = Body("fall", {5, 0}, {1, 1}, 0.1f);
    Steps(50);
    EXPECT_FLOAT_EQ(hover.GetComponent<Rigidbody2D>()->position().y, 0.0f);
    float y = fall.GetComponent<Rigidbody2D>()->position().y;
    // Half of 0.981 after one second is 0.4905. Moving in 50 steps overshoots this slightly, to
    // about 0.5003 when velocity is updated before position, hence the tolerance.
    EXPECT_NEAR(y, -0.5f * 0.981f, 0.05f);
    EXPECT_FLOAT_EQ(fall.transform().position().y, y);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBody) {
    GameObject& o = Body("o", {0, 0}, {1, 1});
    o.transform().SetPosition({3, 4, 0});
    Steps(1);
    EXPECT_FLOAT_EQ(o.GetComponent<Rigidbody2D>()->position().x, 3.0f);
    EXPECT_FLOAT_EQ(o.GetComponent<Rigidbody2D>()->position().y, 4.0f);
}

TEST_F(PhysicsTest, RaycastAllReturnsEveryHitNearestFirstFilteredByLayer) {
    // The farthest box is made first, so the expected order cannot come from the order of
    // creation.
    GameObject& far = Body("far", {0, 8}, {1, 1});
    GameObject& near = Body("near", {0, 3}, {1, 1});
    GameObject& other = Body("other", {0, 5}, {1, 1});
    other.SetLayer(3);
    Body("aside", {4, 5}, {1, 1});
    // No step has run since the boxes were made, so a cast has to see new colliders and the
    // changed layer at once.
    auto hits = Physics2D::RaycastAll({0, 0}, {0, 1}, 20.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(&hits[0].collider->gameObject(), &near);
    EXPECT_EQ(&hits[1].collider->gameObject(), &other);
    EXPECT_EQ(&hits[2].collider->gameObject(), &far);
    // Distance is measured to the surface: the box centred at 3 begins at 2.5.
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
    auto layer3 = Physics2D::RaycastAll({0, 0}, {0, 1}, 20.0f, 1 << 3);
    ASSERT_EQ(layer3.size(), 1u);
    EXPECT_EQ(&layer3[0].collider->gameObject(), &other);
    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {0, 1}, 2.0f).empty());
    // Into a kept list: the last cast's hits are replaced, not added to.
    std::vector<RaycastHit2D> kept;
    Physics2D::RaycastAll({0, 0}, {0, 1}, 20.0f, Physics2D::kAllLayers, kept);
    // A reach of 4 takes in the near box at 2.5 but not the next one, which begins at 4.5.
    Physics2D::RaycastAll({0, 0}, {0, 1}, 4.0f, Physics2D::kAllLayers, kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(&kept[0].collider->gameObject(), &near);
}

TEST_F(PhysicsTest, InterpolatedBodiesDrawBetweenTheirLastTwoSteps) {
    GameObject& o = Body("o", {0, 0}, {1, 1});
    auto* rb = o.GetComponent<Rigidbody2D>();
    rb->interpolate = true;
    rb->SetVelocity({1, 0});
    World::RunFrame(0.03f);  // one step to x = 0.02, the clock half a step past it
    EXPECT_NEAR(rb->position().x, 0.02f, 1e-6f);
    // The leftover 0.01 s is half a step, so the drawn place is halfway from 0 to 0.02. Drawing
    // trails the body and does not predict ahead of it.
    EXPECT_NEAR(rb->RenderPosition().x, 0.01f, 1e-4f);
}

}  // namespace
