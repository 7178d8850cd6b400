/*
 * Start makes every cloud and black hole once and keeps them in two stage lists. After that,
 * Update rounds the rocket's height and switches a whole list in or out of play when a height
 * limit is crossed. The stage flags remember the last state applied, so SetActive, which places an
 * object anew when switching it on, runs on a change and not every frame.
 */
#include "game/world/GP_SpawnerClouds.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/world/GP_SpawnedObjects.h"
#include "game/world/GP_SpawnedObjectsPool.h"

namespace {
// Clouds flatten to this height factor in the last stretch below the top of their band.
constexpr float kFlattenedHeight = 0.3f;
}  // namespace

void GP_SpawnerClouds::Start() {
    lst_StageClouds = List();
    lst_StageBlackHoles = List();
    for (const engine::ObjectTemplate* t :
         {&gobjClouds1, &gobjClouds2, &gobjClouds3, &gobjClouds4, &gobjClouds5, &gobjClouds6, &gobjClouds7})
        GenerateClouds(*t, 8, false);
    for (const engine::ObjectTemplate* t : {&gobjBClouds1, &gobjBClouds2, &gobjBClouds3}) GenerateClouds(*t, 4, true);
    for (const engine::ObjectTemplate* t : {&gobjBlackHoles1, &gobjBlackHoles2, &gobjBlackHoles3})
        GenerateBlackHoles(*t, 3);
    rocketPosition = 0;
}

void GP_SpawnerClouds::Update() {
    // Under the default rounding mode halves go to the even number: 499.5 becomes 500 and ends the
    // cloud band, while 570.5 becomes 570 and does not bring the black holes yet.
    if (rbRocket) rocketPosition = static_cast<std::int32_t>(std::nearbyint(rbRocket->position().y));
    CheckStage_Clouds();
    CheckStage_BlackHoles();
}

void GP_SpawnerClouds::GenerateClouds(const engine::ObjectTemplate& gobjClouds, std::int32_t _count, bool _bCloud) {
    for (std::int32_t i = 0; i < _count; ++i) {
        engine::GameObject& obj =
            engine::World::Instantiate(gobjClouds, WrapperClouds ? &WrapperClouds->transform() : nullptr);
        GP_SpawnedObjects* cloud = obj.GetComponent<GP_SpawnedObjects>();
        if (!cloud) continue;
        // In play and placed at once, so each is spaced only from the clouds made before it.
        cloud->InitCloud(i % 2 == 1, _bCloud);
        lst_StageClouds.push_back(cloud);
        // Reads the kind that InitCloud has just set, so the order of the two matters.
        if (_Pool) _Pool->Add(cloud->kind, obj);
    }
    // The clouds are already in play; if this stayed false, the first update would place them all
    // a second time.
    bStageClouds = true;
}

void GP_SpawnerClouds::GenerateBlackHoles(const engine::ObjectTemplate& gobjClouds, std::int32_t _count) {
    for (std::int32_t i = 0; i < _count; ++i) {
        engine::GameObject& obj =
            engine::World::Instantiate(gobjClouds, WrapperClouds ? &WrapperClouds->transform() : nullptr);
        GP_SpawnedObjects* hole = obj.GetComponent<GP_SpawnedObjects>();
        if (!hole) continue;
        // Leaves the hole switched off and without a spot; it is first placed when the stage check
        // calls SetActive(true).
        hole->InitBlackHole(i % 2 == 1);
        lst_StageBlackHoles.push_back(hole);
        if (_Pool) _Pool->Add(SkyKind::BlackHole, obj);
    }
}

void GP_SpawnerClouds::CheckStage_Clouds() {
    if (rocketPosition < kCloudsBelow) {
        if (!bStageClouds) {
            for (GP_SpawnedObjects* c : lst_StageClouds) c->SetActive(true);
            bStageClouds = true;
        }
        // Clouds are flattened from 475 to 499; exactly 474 matches neither branch and keeps
        // whichever shape is set.
        if (rocketPosition > 474 && !Shrinked) {
            // A minimum of 0 selects the default random width, 0.7 to 1.5, so only the height is
            // fixed.
            for (GP_SpawnedObjects* c : lst_StageClouds) c->SetShrinkProperties(0.0f, 0.0f, kFlattenedHeight);
            Shrinked = true;
        } else if (rocketPosition < 474 && Shrinked) {
            // With a height of 0 the height follows the random width again.
            for (GP_SpawnedObjects* c : lst_StageClouds) c->SetShrinkProperties(0.0f, 0.0f, 0.0f);
            Shrinked = false;
        }
    } else if (bStageClouds) {
        // The flattening is left as it is while the clouds are out of play.
        for (GP_SpawnedObjects* c : lst_StageClouds) c->SetActive(false);
        bStageClouds = false;
    }
}

void GP_SpawnerClouds::CheckStage_BlackHoles() {
    const bool inBand = rocketPosition > kBlackHolesAbove;
    if (inBand == bStageBlackHoles) return;
    for (GP_SpawnedObjects* h : lst_StageBlackHoles) h->SetActive(inBand);
    bStageBlackHoles = inBand;
}

void GP_SpawnerClouds::DumpFields(engine::FieldWriter& w) const {
    w.Field("rocketPosition", static_cast<int>(rocketPosition));
    w.Field("bStageClouds", bStageClouds);
    w.Field("Shrinked", Shrinked);
    w.Field("bStageBlackHoles", bStageBlackHoles);
}
