#pragma once
// Scene controllers create the global services their scene needs, in index order, from the
// templates of their `_Globals` array: 0 profile, 1 music, 2 sound effects, 3 records, 4 ads.
#include <vector>

#include "engine/core/ObjectTemplate.h"

namespace GlobalsBootstrap {

inline constexpr int kCount = 5;
inline constexpr const char* kNames[kCount] = {"_PlayerInfo", "_Music", "_Audio", "_Records", "_AdManager"};

// Tells the bootstrap how to see whether the service of an index has registered its instance.
// The code that builds a service's template sets it, so the core needs no service headers.
using InstanceProbe = bool (*)();
void SetInstanceProbe(int index, InstanceProbe probe);
// Without a probe, a live object carrying the service's name counts as the registered service.
bool IsRegistered(int index);

// Creates the service of one index from its template, named as above, when its instance is
// missing; an empty template creates nothing.
void EnsureGlobal(int index, const engine::ObjectTemplate& tpl);

// Creates the service of each index below `count` whose instance is missing.
void EnsureGlobals(const std::vector<engine::ObjectTemplate>& globals, int count);

}  // namespace GlobalsBootstrap
