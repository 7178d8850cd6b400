/*
 * Checks when the world calls a component's hooks and when its deferred work takes effect. A probe
 * component writes its name and the hook's name to one shared log, so the order across several
 * objects can be compared as a single list. Tests usually clear the log just before the step they
 * examine, then run frames of a chosen length. Destruction, scene loads and delayed calls are
 * requested first and observed only after the frames that make them due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Shared by the probes in a test, which is what makes the order between different components
// visible.
std::vector<std::string> g_log;

class Probe : public Component {
public:
    SKY_COMPONENT(Probe)
    explicit Probe(std::string n) : name(std::move(n)) {}
    std::string name;
    void Awake() override { g_log.push_back(name + ".Awake"); }
    void OnEnable() override { g_log.push_back(name + ".OnEnable"); }
    void Start() override { g_log.push_back(name + ".Start"); }
    void FixedUpdate() override { g_log.push_back(name + ".FixedUpdate"); }
    void Update() override { g_log.push_back(name + ".Update"); }
    void LateUpdate() override { g_log.push_back(name + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(name + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(name + ".OnDestroy"); }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // Cleared after the reset, so that entries from hooks the reset sets off are wiped as
        // well.
        g_log.clear();
    }
    void TearDown() override { World::Reset(); }
};

TEST_F(WorldTest, InstantiateAwakesBeforeReturningAndStartsOnTheNextFrame) {
    ObjectTemplate tpl{"thing", [](GameObject& o) {
                           o.AddComponent<Probe>("a");
                           o.AddComponent<Probe>("b");
                           g_log.push_back("built");
                       }};
    World::Instantiate(tpl);
    // Both Awakes run after the whole template is built, and before Instantiate returns.
    EXPECT_EQ(g_log, (std::vector<std::string>{"built", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    g_log.clear();
    World::RunFrame(0.0f);  // zero step: no fixed update owed
    // A phase runs through both components before the next phase begins; one component does not
    // finish its frame ahead of the other.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(WorldTest, FixedStepsFollowTheScaledClockAndStopWhenPaused) {
    GameObject& o = GameObject::Create("o");
    o.AddComponent<Probe>("p");
    // Empties the log as it counts, so a call reports only the fixed steps since the previous
    // call.
    auto fixedCount = [] {
        int n = 0;
        for (auto& s : g_log) n += s == "p.FixedUpdate";
        g_log.clear();
        return n;
    };
    World::RunFrame(0.05f);
    EXPECT_EQ(fixedCount(), 2);  // 0.04 of 0.05 s
    World::RunFrame(0.01f);
    EXPECT_EQ(fixedCount(), 1);  // clock at 0.06 owes the third step
    Time::timeScale = 0.0f;
    World::RunFrame(0.5f);
    EXPECT_EQ(fixedCount(), 0);
    EXPECT_FLOAT_EQ(Time::time, 0.06f);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    Time::timeScale = 1.0f;
    // The clock goes from 0.06 to about 0.393, which holds 19 steps of 0.02; three have already
    // run, so 16 are owed.
    World::RunFrame(1.0f);  // capped at a third of a second
    EXPECT_NEAR(Time::time, 0.06f + 1.0f / 3.0f, 1e-5f);
    EXPECT_EQ(fixedCount(), 16);
    // 50 steps in one second exactly, despite 0.02 not being exact in binary.
    World::Reset();
    GameObject& q = GameObject::Create("q");
    q.AddComponent<Probe>("p");
    // The sixty frames add up to the very border of the fiftieth step, where a tiny rounding
    // shortfall would give 49.
    for (int i = 0; i < 60; ++i) World::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(fixedCount(), 50);
}

TEST_F(WorldTest, DeactivationStopsUpdatesAndReactivationResumesThem) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Probe>("c");
    // Gets Start out of the way, so the lists below hold only what the switching causes.
    World::RunFrame(0.0f);
    g_log.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child keeps its own flag; it is inactive only through its parent, which is why it comes
    // back without a call of its own.
    EXPECT_TRUE(child.activeSelf());
    World::RunFrame(0.0f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable"}));
    g_log.clear();
    parent.SetActive(true);
    World::RunFrame(0.0f);
    // Start is absent: it runs once in a component's life, not on each activation.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(WorldTest, ComponentOnInactiveObjectAwakesOnFirstActivation) {
    GameObject& o = GameObject::Create("o");
    o.SetActive(false);
    o.AddComponent<Probe>("p");
    EXPECT_TRUE(g_log.empty());
    o.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(WorldTest, DestroyWaitsForTheEndOfTheFrameAndItsDelay) {
    GameObject& o = GameObject::Create("o");
    o.AddComponent<Probe>("p");
    World::Destroy(o, 0.5f);
    World::RunFrame(0.25f);
    EXPECT_EQ(World::Objects().size(), 1u);
    g_log.clear();
    // 0.25 is exact in binary, so two frames reach the delay of 0.5 exactly and the removal falls
    // due in this one.
    World::RunFrame(0.25f);
    // Still updated in the frame it goes, then disabled and destroyed at its end.
    ASSERT_GE(g_log.size(), 2u);
    EXPECT_EQ(g_log[g_log.size() - 2], "p.OnDisable");
    EXPECT_EQ(g_log.back(), "p.OnDestroy");
    EXPECT_TRUE(World::Objects().empty());
}

TEST_F(WorldTest, SceneLoadKeepsOnlyObjectsMarkedToSurvive) {
    World::RegisterScene(0, "A", [] {
        GameObject::Create("fromA").AddComponent<Probe>("a");
        GameObject& keep = GameObject::Create("keeper");
        World::DontDestroyOnLoad(keep);
    });
    World::RegisterScene(1, "B", [] {
        GameObject::Create("fromB").AddComponent<Probe>("b1");
        GameObject::Create("fromB2").AddComponent<Probe>("b2");
    });
    World::LoadSceneNow(0);
    // Only requests the load, while LoadSceneNow above switches before it returns.
    World::LoadScene(1);
    EXPECT_EQ(World::ActiveSceneIndex(), 0);  // not before the frame ends
    g_log.clear();
    World::RunFrame(0.0f);
    EXPECT_EQ(World::ActiveSceneIndex(), 1);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("fromA"), nullptr);
    // Every Awake of the new scene before any Start.
    std::vector<std::string> tail(g_log.end() - 6, g_log.end());
    // The old scene is torn down before the new one is built. These being the last entries also
    // shows that no Start of the new scene ran in this frame.
    EXPECT_EQ(tail, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "b1.Awake", "b1.OnEnable", "b2.Awake",
                                              "b2.OnEnable"}));
}

TEST_F(WorldTest, FindWithTagSkipsInactiveObjects) {
    GameObject& a = GameObject::Create("a");
    a.SetTag("Player");
    // The inactive object was made first, so a search that ignored activity would return it.
    a.SetActive(false);
    GameObject& b = GameObject::Create("b");
    b.SetTag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), &b);
    EXPECT_EQ(GameObject::FindWithTag("Ground"), nullptr);
}

TEST_F(WorldTest, InvokeRunsOnGameTimeAndDiesWithItsOwner) {
    GameObject& o = GameObject::Create("o");
    Probe& p = o.AddComponent<Probe>("p");
    int fired = 0;
    World::Invoke(&p, 1.0f, [&] { ++fired; });
    World::RunFrame(0.3f);
    World::RunFrame(0.3f);
    World::RunFrame(0.3f);
    EXPECT_EQ(fired, 0);
    // The clock passes from 0.9 to 1.1, over the due time of 1.0.
    World::RunFrame(0.2f);
    EXPECT_EQ(fired, 1);
    World::Invoke(&p, 0.1f, [&] { ++fired; });
    World::Destroy(o);
    // The owner goes at the end of this zero-length frame, before the call is due; the next frame
    // passes the due time and nothing may fire.
    World::RunFrame(0.0f);
    World::RunFrame(0.3f);
    EXPECT_EQ(fired, 1);
}

}  // namespace
