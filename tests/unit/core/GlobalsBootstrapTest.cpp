/*
 * Checks that EnsureGlobals creates the services a scene needs and no second copy of one already
 * there. A fake service registers itself in Awake, and the table pairs its template with a
 * function that tells whether it is registered. The tests count live objects by name and look at
 * the static instance pointers and awakeSteps. Statics outlive a single test, so SetUp resets the
 * world and the counters first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GlobalService.h"
#include "game/core/GlobalsBootstrap.h"

using namespace engine;

namespace {

// Two stand-in services in the slots of the records (3) and the ads (4).
template <int N>
struct FakeService : Component, GlobalService<FakeService<N>> {
    SKY_COMPONENT(FakeService)
    static inline int awakeSteps = 0;  // creation steps run by registered instances
    void Awake() override {
        // A duplicate gets false here and leaves before the count, so awakeSteps stays at 1 when a
        // second copy is made.
        if (!this->RegisterAsInstance(this)) return;
        ++awakeSteps;
    }
    void OnDestroy() override { this->UnregisterInstance(this); }
    static bool Registered() { return FakeService<N>::instance != nullptr; }
};
using Records = FakeService<3>;
using Ads = FakeService<4>;

template <class T>
ObjectTemplate Template() {
    return {"fake", [](GameObject& o) { o.AddComponent<T>(); }};
}

class GlobalsBootstrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Records::awakeSteps = Ads::awakeSteps = 0;
        // Slots 0 to 2 stay empty: an empty template creates nothing.
        globals = {{}, {}, {}, {Template<Records>(), &Records::Registered}, {Template<Ads>(), &Ads::Registered}};
    }
    void TearDown() override { World::Reset(); }
    static int LiveObjectsNamed(const std::string& name) {
        int n = 0;
        // Destroyed objects may still be in the list, so they are left out; each match adds 1.
        for (auto& o : World::Objects()) n += !o->isDestroyed() && o->name() == name;
        return n;
    }
    std::vector<GlobalsBootstrap::ServiceTemplate> globals;
};

TEST_F(GlobalsBootstrapTest, CreatesOnlyTheMissingServicesBelowTheScenesCount) {
    GlobalsBootstrap::EnsureGlobals(globals, Service::Records);  // like the records menu: indices 0 to 3
    EXPECT_NE(Records::instance, nullptr);
    EXPECT_EQ(Ads::instance, nullptr);
    EXPECT_EQ(LiveObjectsNamed("_Records"), 1);
    GlobalsBootstrap::EnsureGlobals(globals, Service::AdManager);  // like the main menu: all five
    // Called again before any frame has run: the services just made must already count as
    // registered.
    GlobalsBootstrap::EnsureGlobals(globals, Service::AdManager);
    World::RunFrame(0.016f);
    EXPECT_EQ(LiveObjectsNamed("_Records"), 1);
    EXPECT_EQ(LiveObjectsNamed("_AdManager"), 1);
    EXPECT_EQ(Records::awakeSteps, 1);
    EXPECT_EQ(Ads::awakeSteps, 1);
}

TEST_F(GlobalsBootstrapTest, ServicesSurviveASceneLoadAndADuplicateRemovesItself) {
    // Both scenes build nothing, so a service found after the switch was not put there by the new
    // scene.
    World::RegisterScene(0, "a", [] {});
    World::RegisterScene(1, "b", [] {});
    World::LoadSceneNow(0);
    GlobalsBootstrap::EnsureGlobals(globals, Service::AdManager);
    Records* first = Records::instance;
    World::LoadScene(1);
    World::RunFrame(0.016f);
    EXPECT_EQ(Records::instance, first);
    EXPECT_EQ(LiveObjectsNamed("_Records"), 1);
    // A service object made by hand while one is registered takes itself away.
    World::Instantiate(Template<Records>()).SetName("second");
    World::RunFrame(0.016f);
    EXPECT_EQ(LiveObjectsNamed("second"), 0);
    // The duplicate's removal must leave the first one registered.
    EXPECT_EQ(Records::instance, first);
    EXPECT_EQ(Records::awakeSteps, 1);
}

}  // namespace
