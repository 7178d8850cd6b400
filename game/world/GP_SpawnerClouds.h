#pragma once
// Creates the white and storm clouds and the black holes at the start of a flight. Clouds fill
// the sky up to 499 and flatten near its top; black holes appear from 571.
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

class GP_SpawnerClouds : public engine::Component {
public:
    SKY_COMPONENT(GP_SpawnerClouds)

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    engine::GameObject* WrapperClouds = nullptr;
    engine::ObjectTemplate gobjClouds1, gobjClouds2, gobjClouds3, gobjClouds4, gobjClouds5, gobjClouds6, gobjClouds7;
    engine::ObjectTemplate gobjBClouds1, gobjBClouds2, gobjBClouds3;
    engine::ObjectTemplate gobjBlackHoles1, gobjBlackHoles2, gobjBlackHoles3;
    engine::Rigidbody2D* rbRocket = nullptr;
    GP_SpawnedObjectsPool* _Pool = nullptr;

    // Clouds are in play below this rounded height, black holes above that one.
    static constexpr std::int32_t kCloudsBelow = 500;
    static constexpr std::int32_t kBlackHolesAbove = 570;

    using List = std::vector<GP_SpawnedObjects*>;
    // Read-only views for tests.
    const List& StageClouds() const { return lst_StageClouds; }
    const List& StageBlackHoles() const { return lst_StageBlackHoles; }
    bool CloudsInPlay() const { return bStageClouds; }
    bool CloudsFlattened() const { return Shrinked; }
    bool BlackHolesInPlay() const { return bStageBlackHoles; }

private:
    void GenerateClouds(const engine::ObjectTemplate& gobjClouds, std::int32_t _count, bool _bCloud);
    void GenerateBlackHoles(const engine::ObjectTemplate& gobjClouds, std::int32_t _count);
    void CheckStage_Clouds();
    void CheckStage_BlackHoles();

    std::int32_t rocketPosition = 0;
    bool bStageClouds = false;
    bool Shrinked = false;
    bool bStageBlackHoles = false;
    List lst_StageClouds;
    List lst_StageBlackHoles;
};
