#pragma once
// Creates every enemy of a flight at its start (eight stage groups, all hidden) and switches each
// stage in or out of play as the rocket's rounded height enters or leaves the stage's band.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine
class GP_SpawnedObjects;
class GP_SpawnedObjectsPool;

class GP_SpawnerEnemy : public engine::Component {
public:
    SKY_COMPONENT(GP_SpawnerEnemy)

    void Awake() override;
    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    engine::GameObject* Wrapper = nullptr;
    engine::ObjectTemplate gobjEnemy_Bird1, gobjEnemy_Bird2;
    engine::ObjectTemplate gobjEnemy_HotAirBalloon1, gobjEnemy_HotAirBalloon2, gobjEnemy_HotAirBalloon3;
    engine::ObjectTemplate gobjEnemy_Blimp1, gobjEnemy_Blimp2;
    engine::ObjectTemplate gobjEnemy_MGreenAirplane, gobjEnemy_MBlueAirplane;
    engine::ObjectTemplate gobjEnemy_Asteroid_11, gobjEnemy_Asteroid_12, gobjEnemy_Asteroid_21, gobjEnemy_Asteroid_22;
    engine::ObjectTemplate gobjEnemy_Satellite1, gobjEnemy_Satellite2;
    engine::ObjectTemplate gobjEnemy_Alien1, gobjEnemy_Alien2, gobjEnemy_Alien3, gobjEnemy_Alien4, gobjEnemy_Alien5,
        gobjEnemy_Alien6, gobjEnemy_Alien7, gobjEnemy_Alien8, gobjEnemy_Alien9;
    engine::Rigidbody2D* rbRocket = nullptr;
    GP_SpawnedObjectsPool* _Pool = nullptr;

    using StageList = std::vector<GP_SpawnedObjects*>;
    // Read-only views for tests.
    const StageList& Stage(int n) const;  // n from 1 to 8
    bool StageInPlay(int n) const;
    bool NearGroundInPlay() const { return bStage1_1; }
    std::int32_t RocketPosition() const { return rocketPosition; }

private:
    void GenerateStage1();
    void GenerateStage2();
    void GenerateStage3();
    void GenerateStage4();
    void GenerateStage5();
    void GenerateStage6();
    void GenerateStage7();
    void GenerateStage8();
    void CheckStage1();
    void CheckStage2();
    void CheckStage3();
    void CheckStage4();
    void CheckStage5();
    void CheckStage6();
    void CheckStage7();
    void CheckStage8();
    void AddList(std::int32_t listStage, GP_SpawnedObjects* newObject);

    void GenerateBirds(std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy, std::int32_t _count,
                       std::int32_t _speedForward, std::int32_t _hitValue);
    void GenerateBalloons(std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy, std::int32_t _count,
                          std::int32_t _speedForward, std::int32_t _speedUp, std::int32_t _hitValue);
    void GeneratePlains(std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy, std::int32_t _count,
                        std::int32_t _speedForward, std::int32_t _hitValue);
    void GenerateSattelites(std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy, std::int32_t _count,
                            std::int32_t _speedForward, std::int32_t _hitValue);
    void GenerateAsteroids(std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy, std::int32_t _count,
                           std::int32_t _speedForward, std::int32_t _speedUp, std::int32_t _hitValue);
    void GenerateAliens(std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy, std::int32_t _count,
                        std::int32_t _speedForward, std::int32_t _speedUp, std::int32_t _hitValue);

    // One group: hidden enemies with alternating facing, flagged by kind and registered in the pool.
    enum class Kind { Bird, Balloon, Plain, Satellite, Asteroid, Alien };
    void GenerateGroup(Kind kind, std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy, std::int32_t count,
                       std::int32_t speedForward, std::int32_t speedUp, std::int32_t hitValue);
    // Puts the stage in play when the height enters its band and out of play when it leaves.
    static void SwitchStage(bool inBand, bool& flag, const StageList& list);

    bool bStage1 = false;
    bool bStage1_1 = false;
    bool bStage2 = false;
    bool bStage3 = false;
    bool bStage4 = false;
    bool bStage5 = false;
    bool bStage6 = false;
    bool bStage7 = false;
    bool bStage8 = false;
    std::int32_t nStage1_1 = 0;
    StageList lst_Stage1, lst_Stage2, lst_Stage3, lst_Stage4, lst_Stage5, lst_Stage6, lst_Stage7, lst_Stage8;
    std::int32_t rocketPosition = 0;
};
