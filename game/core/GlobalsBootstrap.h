#pragma once
// Scene controllers create the global services their scene needs, in index order, from the
// templates of their `_Globals` array: 0 profile, 1 music, 2 sound effects, 3 records, 4 ads.
#include <vector>

#include "engine/core/ObjectTemplate.h"

namespace GlobalsBootstrap {

inline constexpr const char* kNames[5] = {"_PlayerInfo", "_Music", "_Audio", "_Records", "_AdManager"};

// Creates the service of each index below `count` whose instance is missing.
void EnsureGlobals(const std::vector<engine::ObjectTemplate>& globals, int count);

}  // namespace GlobalsBootstrap
