#include "game/core/GlobalsBootstrap.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace GlobalsBootstrap {
namespace {
InstanceProbe g_probes[kCount] = {};

bool ValidIndex(int index) { return index >= 0 && index < kCount; }
}  // namespace

void SetInstanceProbe(int index, InstanceProbe probe) {
    if (ValidIndex(index)) g_probes[index] = probe;
}

bool IsRegistered(int index) {
    if (!ValidIndex(index)) return false;
    if (g_probes[index]) return g_probes[index]();
    return engine::GameObject::Find(kNames[index]) != nullptr;
}

void EnsureGlobal(int index, const engine::ObjectTemplate& tpl) {
    if (!ValidIndex(index) || !tpl || IsRegistered(index)) return;
    engine::GameObject& obj = engine::World::Instantiate(tpl);
    obj.SetName(kNames[index]);
}

void EnsureGlobals(const std::vector<engine::ObjectTemplate>& globals, int count) {
    for (int i = 0; i < count && i < kCount && i < static_cast<int>(globals.size()); ++i)
        EnsureGlobal(i, globals[static_cast<size_t>(i)]);
}

}  // namespace GlobalsBootstrap
