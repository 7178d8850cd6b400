/*
 * Makes a stretched holder with the CoinBurst on it and fills that with seven coin images, so the
 * coins exist before a burst starts.
 */
#include "game/scenes/kit/CoinBurstBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/CoinBurst.h"
#include "game/scenes/kit/UiBuild.h"

namespace UiBuild {

CoinBurst& AddCoinBurst(engine::Transform& root, engine::GameObject& counter) {
    constexpr int kCoins = 7;
    constexpr float kCoinSize = 72.0f;
    engine::GameObject& holder = Stretch("CoinBurst", root);
    auto& burst = holder.AddComponent<CoinBurst>();
    // Kept as a pointer, so the counter has to outlive the burst.
    burst.counter = &counter;
    for (int i = 0; i < kCoins; ++i) {
        // Anchored to the holder's bottom-left corner, so a coin's position counts from there; the
        // coins catch no pointer, which leaves buttons beneath them pressable.
        engine::Image& coin = AddImage(holder.transform(), {.name = "imgFlyingCoin",
                                                            .sprite = "coin.svg",
                                                            .size = {kCoinSize, kCoinSize},
                                                            .anchor = {0, 0},
                                                            .raycastTarget = false});
        burst.coins.push_back(coin.gameObject().GetComponent<engine::RectTransform>());
    }
    return burst;
}

}  // namespace UiBuild
