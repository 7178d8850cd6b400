#pragma once
// The upgrade lines, one row each: everything the profile, the player file, the scenario save
// maker and the upgrade menu need to know about a line. A new line is one more row here (plus
// its level and maximum fields in the profile and its icon); the tables sized by the line count
// fail to compile until they are full.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/progression/GLB_PlayerInfo.h"

struct UpgradeLine {
    // What the menu's row and its objects are named after: the row's buy handler is
    // "WS_MenuUpgade.Upgrade_<name>".
    const char* name;
    const char* label;  // the row's title in the menu
    const char* icon;   // the row's picture
    std::int32_t GLB_PlayerInfo::*level;
    std::int32_t GLB_PlayerInfo::*limit;
    const char* levelField;  // the level's name in dumps and scenario saves
    const char* limitField;
    std::int32_t cap;  // levels run from 1 to this; it is also the limit a fresh profile has
    // The level's place in the player file's stats, after the coins at [0]: lines added later
    // take the next place, whatever their place in the menu.
    std::size_t storedAt;
};

inline constexpr std::size_t kUpgradeLineCount = 10;

// The lines in menu order.
std::span<const UpgradeLine, kUpgradeLineCount> UpgradeLines();
