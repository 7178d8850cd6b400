#include "game/world/GP_SpawnedObjectsPool.h"

namespace {

using List = GP_SpawnedObjectsPool::List;

struct PoolList {
    List GP_SpawnedObjectsPool::*list;
    const char* name;
};

// One row per pooled kind, in the order of SkyKind.
// clang-format off
constexpr PoolList kLists[kPooledSkyKinds] = {
    {&GP_SpawnedObjectsPool::lst_Clouds, "lst_Clouds"},
    {&GP_SpawnedObjectsPool::lst_BlackClouds, "lst_BlackClouds"},
    {&GP_SpawnedObjectsPool::lst_Birds, "lst_Birds"},
    {&GP_SpawnedObjectsPool::lst_Plains, "lst_Plains"},
    {&GP_SpawnedObjectsPool::lst_HotAirBalloons, "lst_HotAirBalloons"},
    {&GP_SpawnedObjectsPool::lst_Satelites, "lst_Satelites"},
    {&GP_SpawnedObjectsPool::lst_Asteroids, "lst_Asteroids"},
    {&GP_SpawnedObjectsPool::lst_Aliens, "lst_Aliens"},
    {&GP_SpawnedObjectsPool::lst_BlackHoles, "lst_BlackHoles"},
};
// clang-format on

// A row left out would still compile and then follow a null member pointer.
constexpr bool EveryKindHasItsList() {
    for (const PoolList& row : kLists)
        if (!row.list || !row.name) return false;
    return true;
}
static_assert(EveryKindHasItsList(), "every pooled sky kind needs its row in kLists, in the order of SkyKind");

bool Pooled(SkyKind kind) { return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < kPooledSkyKinds; }

}  // namespace

void GP_SpawnedObjectsPool::Awake() {
    // Whatever the scene held, a flight starts with empty registries.
    for (const PoolList& row : kLists) this->*row.list = List();
}

void GP_SpawnedObjectsPool::Add(SkyKind kind, engine::GameObject& obj) {
    if (List* list = MutableListOf(kind)) list->push_back(&obj);
}

const List* GP_SpawnedObjectsPool::ListOf(SkyKind kind) const {
    return Pooled(kind) ? &(this->*kLists[static_cast<int>(kind)].list) : nullptr;
}

List* GP_SpawnedObjectsPool::MutableListOf(SkyKind kind) {
    return Pooled(kind) ? &(this->*kLists[static_cast<int>(kind)].list) : nullptr;
}

void GP_SpawnedObjectsPool::DumpFields(engine::FieldWriter& w) const {
    // The lists hold object references; their sizes are what a reader can check.
    for (const PoolList& row : kLists) w.Field(row.name, static_cast<int>((this->*row.list).size()));
}
