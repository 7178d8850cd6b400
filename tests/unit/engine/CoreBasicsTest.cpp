// Transforms, the seeded generator, the frame clock and the order of a frame's phases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CoreTest : public ::testing::Test {
protected:
    // World is reached through static calls, so anything one test left there would still take part
    // in the next.
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

TEST_F(CoreTest, ChildFollowsItsParentsPositionTurnAndScale) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    parent.transform().SetPosition({10, 5, 0});
    parent.transform().SetEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    child.transform().SetLocalPosition({1, 0, 0});
    // The local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by the
    // parent's (10, 5), giving (10, 7).
    ExpectNear(child.transform().position(), {10, 7, 0});
    EXPECT_NEAR(child.transform().eulerAngles().z, 90.0f, 1e-3f);

    // Setting the world position writes the matching local one.
    child.transform().SetPosition({10, 5, 0});
    ExpectNear(child.transform().localPosition(), {0, 0, 0});
    // Re-parenting keeps the world pose by default.
    child.transform().SetPosition({12, 9, 0});
    // Under the parent, world (12, 9) is local (2, -1): the offset (2, 4) turned back by 90
    // degrees is (4, -2), then halved. Detaching must rewrite that local position, or the child
    // would jump.
    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().position(), {12, 9, 0});
}

TEST_F(CoreTest, MirroringByHalfATurnAboutYFlipsTheRightAxis) {
    GameObject& o = GameObject::Create("bird");
    o.transform().SetEulerAngles({0, 180, 0});
    ExpectNear(o.transform().right(), {-1, 0, 0});
    ExpectNear(o.transform().up(), {0, 1, 0});
    // A mirrored object turned by z still reports the turn it was given.
    o.transform().SetEulerAngles({0, 180, 30});
    Vector3 e = o.transform().eulerAngles();
    EXPECT_NEAR(e.y, 180.0f, 1e-3f);
    EXPECT_NEAR(e.z, 30.0f, 1e-3f);
    // The z turn acts first and tips up to (-0.5, 0.87); the half turn about y then flips the sign
    // of x, giving +0.5. In the other order it would stay -0.5.
    EXPECT_NEAR(o.transform().up().x, std::sin(30.0f * 3.14159265f / 180.0f), 1e-4f);
}

TEST(RandomTest, TheThreeDrawsStayInTheirRangesAndRepeatForASeed) {
    Random::InitState(42);
    std::vector<float> first;
    bool sawLow = false;
    for (int i = 0; i < 20000; ++i) {
        int n = Random::Range(3, 7);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 7) << "the integer draw never reaches its upper end";
        // Only 3 to 6 are possible, so 20000 draws without a 3 would mean the lower end is left
        // out.
        sawLow |= n == 3;
        float f = Random::Range(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        if (i < 10) first.push_back(f);
    }
    EXPECT_TRUE(sawLow);
    // An empty or reversed range yields its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);

    Random::InitState(42);
    for (int i = 0; i < 10; ++i) {
        // The replay makes the same three draws in the same order, so the floats line up with the
        // recorded ones even where the other draws advance the generator too.
        Random::Range(3, 7);
        EXPECT_EQ(Random::Range(-2.5f, 4.0f), first[static_cast<size_t>(i)]);
        Random::value();
    }
}

TEST_F(CoreTest, ALongFrameCountsAsAThirdOfASecondAndScaleZeroStopsTheClock) {
    World::RunFrame(5.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 3.0f);
    EXPECT_NEAR(Time::time, 1.0f / 3.0f, 1e-5f);
    Time::timeScale = 0.5f;
    World::RunFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);
    Time::timeScale = 0.0f;
    float before = Time::time;
    World::RunFrame(0.1f);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    EXPECT_EQ(Time::time, before);
}

// Logs every hook it gets, tagged with the frame, so the test reads the order back.
struct Recorder : Component {
    SKY_COMPONENT(Recorder)
    std::vector<std::string>* log = nullptr;
    std::string id;
    // Uses log without a null check, so it must be set before the first hook. The template below
    // can do that because Instantiate holds Awake back until the build function has returned.
    void Add(const char* what) { log->push_back(id + ":" + what); }
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void AnimatorTick() override { Add("Animator"); }
    void OnTriggerEnter2D(Collider2D&) override { Add("Enter"); }
};

TEST_F(CoreTest, AFrameRunsItsPhasesInOrderAndStartComesAfterTheCreatingCall) {
    std::vector<std::string> log;
    ObjectTemplate tpl{"rec", [&](GameObject& o) {
                           o.AddComponent<Rigidbody2D>().SetGravityScale(0);
                           o.AddComponent<BoxCollider2D>().size = {1, 1};
                           auto& r = o.AddComponent<Recorder>();
                           r.log = &log;
                           r.id = "a";
                       }};
    GameObject& a = World::Instantiate(tpl);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    // Neither object is moved, so both unit boxes lie on the same spot and the first fixed step
    // finds an overlap.
    GameObject& other = GameObject::Create("other");
    other.AddComponent<BoxCollider2D>().size = {1, 1};
    (void)a;

    log.clear();
    World::RunFrame(0.02f);  // exactly one fixed step owed
    // Enter sits between FixedUpdate and Update because overlaps are reported by the physics step,
    // which follows the fixed hooks and finishes before the frame's own update.
    std::vector<std::string> expected = {"a:Start",  "a:FixedUpdate", "a:Enter",
                                         "a:Update", "a:Animator",    "a:LateUpdate"};
    EXPECT_EQ(log, expected);
}

}  // namespace
