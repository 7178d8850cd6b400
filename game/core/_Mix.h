#pragma once
// Scene indices and the coin-bonus formula shared by the flight and the spawned coins.
#include <cstdint>

class _Mix {
public:
    static constexpr int scene_MenuMain = 0;
    static constexpr int scene_MenuUpgrade = 1;
    static constexpr int scene_MenuStore = 2;
    static constexpr int scene_MenuRecords = 3;
    static constexpr int scene_GamePlay = 4;

    // The base value plus one coin for every full 10 units of height (truncated toward zero).
    static std::int32_t GetExtraCoin(std::int32_t currentCoin, float rocketY) {
        return currentCoin + static_cast<std::int32_t>(rocketY / 10.0f);
    }
};
