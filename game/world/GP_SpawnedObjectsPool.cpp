#include "game/world/GP_SpawnedObjectsPool.h"

void GP_SpawnedObjectsPool::Awake() {
    // Whatever the scene held, a flight starts with empty registries.
    for (List* l : {&lst_Clouds, &lst_BlackClouds, &lst_Birds, &lst_Plains, &lst_HotAirBalloons, &lst_Satelites,
                    &lst_Asteroids, &lst_Aliens, &lst_BlackHoles})
        *l = List();
}

void GP_SpawnedObjectsPool::DumpFields(engine::FieldWriter& w) const {
    // The lists hold object references; their sizes are what a reader can check.
    w.Field("lst_Clouds", static_cast<int>(lst_Clouds.size()));
    w.Field("lst_BlackClouds", static_cast<int>(lst_BlackClouds.size()));
    w.Field("lst_Birds", static_cast<int>(lst_Birds.size()));
    w.Field("lst_Plains", static_cast<int>(lst_Plains.size()));
    w.Field("lst_HotAirBalloons", static_cast<int>(lst_HotAirBalloons.size()));
    w.Field("lst_Satelites", static_cast<int>(lst_Satelites.size()));
    w.Field("lst_Asteroids", static_cast<int>(lst_Asteroids.size()));
    w.Field("lst_Aliens", static_cast<int>(lst_Aliens.size()));
    w.Field("lst_BlackHoles", static_cast<int>(lst_BlackHoles.size()));
}
