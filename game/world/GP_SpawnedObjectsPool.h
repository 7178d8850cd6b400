#pragma once
// The registry of every spawned sky object by kind, read by the placement's spacing test.
// Nothing is taken out or handed back: entries live as long as the scene.
#include <vector>

#include "engine/core/Component.h"
#include "game/world/SkyKind.h"

namespace engine {
class GameObject;
}

class GP_SpawnedObjectsPool : public engine::Component {
public:
    SKY_COMPONENT(GP_SpawnedObjectsPool)

    void Awake() override;
    void DumpFields(engine::FieldWriter& w) const override;

    using List = std::vector<engine::GameObject*>;

    // Appends the object to its kind's list; bonuses and objects of no kind are in no list.
    void Add(SkyKind kind, engine::GameObject& obj);
    // The list of a kind, or null for a kind without one.
    const List* ListOf(SkyKind kind) const;

    void AddCloud(engine::GameObject& cloud) { Add(SkyKind::Cloud, cloud); }
    void AddBlackCloud(engine::GameObject& cloud) { Add(SkyKind::BlackCloud, cloud); }
    void AddBird(engine::GameObject& newobj) { Add(SkyKind::Bird, newobj); }
    void AddPlains(engine::GameObject& newobj) { Add(SkyKind::Plain, newobj); }
    void AddHotAirBalloons(engine::GameObject& newobj) { Add(SkyKind::HotAirBalloon, newobj); }
    void AddSatelites(engine::GameObject& newobj) { Add(SkyKind::Satelite, newobj); }
    void AddAsteroids(engine::GameObject& newobj) { Add(SkyKind::Asteroid, newobj); }
    void AddAliens(engine::GameObject& newobj) { Add(SkyKind::Alien, newobj); }
    void AddBlackHole(engine::GameObject& newobj) { Add(SkyKind::BlackHole, newobj); }

    // One list per pooled kind, in the order of SkyKind.
    List lst_Clouds;
    List lst_BlackClouds;
    List lst_Birds;
    List lst_Plains;
    List lst_HotAirBalloons;
    List lst_Satelites;
    List lst_Asteroids;
    List lst_Aliens;
    List lst_BlackHoles;

private:
    List* MutableListOf(SkyKind kind);
};
