#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class DelayedDestroyTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

// A delayed removal whose object is gone before it falls due (taken with its parent, or removed
// sooner by another call) must come to nothing. The freed object's memory is handed to the
// objects made next, so a stale entry would remove one of those instead.
TEST_F(DelayedDestroyTest, RemovalOfAnObjectThatWentEarlierComesToNothing) {
    struct Case {
        const char* name;
        bool viaParent;
    };
    for (const Case& c : {Case{"taken with its parent", true}, Case{"removed sooner by itself", false}}) {
        SCOPED_TRACE(c.name);
        World::Reset();
        GameObject& parent = GameObject::Create("parent");
        GameObject& child = GameObject::Create("child", &parent.transform());
        World::Destroy(child, 1.0f);
        World::Destroy(c.viaParent ? parent : child);
        World::RunFrame(0.1f);
        if (!c.viaParent) World::Destroy(parent);
        World::RunFrame(0.1f);
        ASSERT_TRUE(World::Objects().empty());

        std::vector<GameObject*> later;
        for (int i = 0; i < 4; ++i) later.push_back(&GameObject::Create("later" + std::to_string(i)));
        for (int i = 0; i < 12; ++i) World::RunFrame(0.1f);
        ASSERT_EQ(World::Objects().size(), later.size());
        for (GameObject* o : later) EXPECT_FALSE(o->isDestroyed()) << o->name();
    }
}

// A component kept by its serial is found while it lives and never after, also once its memory
// went to a component made later.
TEST_F(DelayedDestroyTest, AComponentKeptByItsSerialIsFoundOnlyWhileItLives) {
    struct Probe : Component {};
    std::vector<Probe*> probes;
    for (int i = 0; i < 5; ++i) probes.push_back(&GameObject::Create("o" + std::to_string(i)).AddComponent<Probe>());
    const unsigned long long gone = probes[2]->lifecycle().serial;
    const unsigned long long kept = probes[3]->lifecycle().serial;
    EXPECT_EQ(World::FindLive(gone), probes[2]);
    World::Destroy(probes[2]->gameObject());
    EXPECT_EQ(World::FindLive(gone), probes[2]);  // it lives until the end of the frame
    World::RunFrame(0.1f);
    EXPECT_EQ(World::FindLive(gone), nullptr);
    Probe& next = GameObject::Create("next").AddComponent<Probe>();
    EXPECT_EQ(World::FindLive(gone), nullptr);
    EXPECT_EQ(World::FindLive(next.lifecycle().serial), &next);
    EXPECT_EQ(World::FindLive(kept), probes[3]);
    EXPECT_EQ(World::FindLive(0), nullptr);
}

}  // namespace
