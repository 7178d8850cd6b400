#pragma once
// Creates every enemy of a flight at its start (one list per stage, all hidden) and switches each
// stage in or out of play as the rocket's rounded height enters or leaves the stage's band. The
// stages are rows of one table (GP_SpawnerEnemy.cpp): band, flag, list and groups of each; the
// number of stages is the number of rows.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "game/world/SkyKind.h"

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

    // Every template field with the name of the sky object it is meant to hold ("Enemy_Bird1"
    // for gobjEnemy_Bird1), so a scene can fill them all in one loop.
    struct TemplateField {
        engine::ObjectTemplate GP_SpawnerEnemy::*field;
        const char* objectName;
    };
    static std::span<const TemplateField> TemplateFields();

    using StageList = std::vector<GP_SpawnedObjects*>;
    // The band of rounded heights in which a stage is in play, both ends included.
    struct Band {
        std::int32_t lowest, highest;
    };
    // The rows of the stage table (GP_SpawnerEnemy.cpp), which names the private flags and lists.
    friend struct StageTable;
    // How large a group's enemies come, for the stages whose enemies change size.
    enum class Size { AsMade, Big, Small };
    // One group of a stage: `count` enemies made from one template field.
    struct Group {
        int stage;
        engine::ObjectTemplate GP_SpawnerEnemy::*gobjEnemy;
        std::int32_t count;
        std::int32_t speedForward;
        std::int32_t speedUp;
        std::int32_t hitValue;
        Size size = Size::AsMade;
    };
    // One stage: what its enemies are, when they are in play, and where its flag and list are.
    struct StageRow {
        int number;
        SkyKind kind;
        std::int32_t lowest, highest;  // the band of rounded heights, both ends included
        bool GP_SpawnerEnemy::*flag;
        const char* flagName;  // as dumped
        StageList GP_SpawnerEnemy::*list;
        void (*finish)(GP_SpawnerEnemy& self, int stage, StageList& list);  // once its groups exist; null for none
    };
    static int StageCount();
    static Band BandOf(int stage);  // stage from 1 to StageCount()
    // Read-only views for tests.
    const StageList& Stage(int n) const;  // n from 1 to StageCount()
    bool StageInPlay(int n) const;
    bool NearGroundInPlay() const { return bStage1_1; }
    std::int32_t RocketPosition() const { return rocketPosition; }

private:
    static const StageRow& StageOf(int number);  // number from 1 to StageCount()
    // The size column of the group that made element `index` of the stage's list.
    static Size SizeOfListElement(int stage, std::size_t index);

    void CheckStage1();
    void AddList(std::int32_t listStage, GP_SpawnedObjects* newObject);

    // Every group of the stage in table order, then the stage's finishing step.
    void GenerateStage(int number);
    // One group: hidden enemies with alternating facing, of the stage's kind, registered in the pool.
    void GenerateGroup(SkyKind kind, std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy,
                       std::int32_t count, std::int32_t speedForward, std::int32_t speedUp, std::int32_t hitValue);
    // Puts the stage in play when the height enters its band and out of play when it leaves.
    void CheckStage(int number);

    // What a stage sets once its groups exist.
    static void FinishNearGround(GP_SpawnerEnemy& self, int stage, StageList& birds);
    static void FinishSatellites(GP_SpawnerEnemy& self, int stage, StageList& satellites);
    static void FinishAsteroids(GP_SpawnerEnemy& self, int stage, StageList& asteroids);
    static void FinishAliens(GP_SpawnerEnemy& self, int stage, StageList& aliens);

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
