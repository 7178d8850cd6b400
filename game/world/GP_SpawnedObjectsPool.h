#pragma once
// The registry of every spawned sky object by kind, read by the placement's spacing test.
// Nothing is taken out or handed back: entries live as long as the scene.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class GP_SpawnedObjectsPool : public engine::Component {
public:
    SKY_COMPONENT(GP_SpawnedObjectsPool)

    void Awake() override;
    void DumpFields(engine::FieldWriter& w) const override;

    void AddCloud(engine::GameObject& cloud) { lst_Clouds.push_back(&cloud); }
    void AddBlackCloud(engine::GameObject& cloud) { lst_BlackClouds.push_back(&cloud); }
    void AddBird(engine::GameObject& newobj) { lst_Birds.push_back(&newobj); }
    void AddPlains(engine::GameObject& newobj) { lst_Plains.push_back(&newobj); }
    void AddHotAirBalloons(engine::GameObject& newobj) { lst_HotAirBalloons.push_back(&newobj); }
    void AddSatelites(engine::GameObject& newobj) { lst_Satelites.push_back(&newobj); }
    void AddAsteroids(engine::GameObject& newobj) { lst_Asteroids.push_back(&newobj); }
    void AddAliens(engine::GameObject& newobj) { lst_Aliens.push_back(&newobj); }
    void AddBlackHole(engine::GameObject& newobj) { lst_BlackHoles.push_back(&newobj); }

    using List = std::vector<engine::GameObject*>;
    List lst_Clouds;
    List lst_BlackClouds;
    List lst_Birds;
    List lst_Plains;
    List lst_HotAirBalloons;
    List lst_Satelites;
    List lst_Asteroids;
    List lst_Aliens;
    List lst_BlackHoles;
};
