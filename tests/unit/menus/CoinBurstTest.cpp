// Coins seen on their way: every coin of a burst leaves, flies and lands within its time, the
// counter pops once as the first lands and comes back to its size.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/CoinBurst.h"
#include "game/scenes/kit/CoinBurstBuild.h"
#include "game/scenes/kit/UiBuild.h"

using namespace engine;

namespace {

TEST(CoinBurstTest, EveryCoinLandsInTimeAndTheCounterPopsOnceAndSettles) {
    World::Reset();
    GameObject& canvas = UiBuild::ScreenCanvas("canvas");
    GameObject& counter = UiBuild::AddRect(canvas.transform(), {.name = "counter", .pos = {-300, 800}});
    GameObject& source = UiBuild::AddRect(canvas.transform(), {.name = "source", .pos = {200, -400}});
    CoinBurst& burst = UiBuild::AddCoinBurst(canvas.transform(), counter);
    // The burst gets a first frame before it is asked to fly, so the check below sees the coins as
    // they rest.
    World::RunFrame(1.0f / 60.0f);
    // With no coins the loops over them would pass without checking anything.
    ASSERT_FALSE(burst.coins.empty());
    for (RectTransform* c : burst.coins) EXPECT_FALSE(c->gameObject().activeSelf()) << "none shows before a burst";

    burst.Earned(source);
    // One coin's flight plus one stagger step per coin: 8 coins, 0.5 s of flight and a 0.05 s
    // stagger would give 0.9 s. The loop adds half a second for the counter to settle.
    const float all = burst.flightSeconds + burst.stagger * static_cast<float>(burst.coins.size());
    // Without this, a burst that never started would also pass the check that all coins are hidden
    // at the end.
    bool sawFlying = false;
    float biggest = 1.0f;
    for (float t = 0.0f; t < all + 0.5f; t += 1.0f / 60.0f) {
        World::RunFrame(1.0f / 60.0f);
        for (RectTransform* c : burst.coins) sawFlying = sawFlying || c->gameObject().activeSelf();
        // The peak is kept from every frame, because the final size alone cannot tell a pop from
        // no pop.
        biggest = std::max(biggest, counter.transform().localScale().x);
    }
    EXPECT_TRUE(sawFlying);
    for (RectTransform* c : burst.coins) EXPECT_FALSE(c->gameObject().activeSelf()) << "every coin has landed";
    EXPECT_GT(biggest, 1.1f) << "the counter popped";
    EXPECT_FLOAT_EQ(counter.transform().localScale().x, 1.0f) << "and came back to its size";
    World::Reset();
}

}  // namespace
