#include "game/world/GP_SpawnerEnemy.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/world/GP_SpawnedObjects.h"
#include "game/world/GP_SpawnedObjectsPool.h"

void GP_SpawnerEnemy::Awake() {
    bStage1 = bStage1_1 = bStage2 = bStage3 = bStage4 = bStage5 = bStage6 = bStage7 = bStage8 = false;
    nStage1_1 = 0;
    for (StageList* l :
         {&lst_Stage1, &lst_Stage2, &lst_Stage3, &lst_Stage4, &lst_Stage5, &lst_Stage6, &lst_Stage7, &lst_Stage8})
        *l = StageList();
    rocketPosition = 0;
}

void GP_SpawnerEnemy::Start() {
    GenerateStage1();
    GenerateStage2();
    GenerateStage3();
    GenerateStage4();
    GenerateStage5();
    GenerateStage6();
    GenerateStage7();
    GenerateStage8();
}

void GP_SpawnerEnemy::Update() {
    // The height as the player sees it: halves round to the even neighbour.
    if (rbRocket) rocketPosition = static_cast<std::int32_t>(std::nearbyint(rbRocket->position().y));
    CheckStage1();
    CheckStage2();
    CheckStage3();
    CheckStage4();
    CheckStage5();
    CheckStage6();
    CheckStage7();
    CheckStage8();
}

// --- the stages: who flies where, how fast and how hard they hit ---

void GP_SpawnerEnemy::GenerateStage1() {
    GenerateBirds(1, gobjEnemy_Bird1, 6, 24, 1);
    GenerateBirds(1, gobjEnemy_Bird2, 6, 30, 2);
    // The last ten birds of the list only fly near the ground.
    nStage1_1 = 10;
    GenerateBirds(1, gobjEnemy_Bird1, 5, 24, 1);
    GenerateBirds(1, gobjEnemy_Bird2, 5, 30, 2);
}

void GP_SpawnerEnemy::GenerateStage2() {
    GenerateBalloons(2, gobjEnemy_HotAirBalloon1, 5, 3, -4, 3);
    GenerateBalloons(2, gobjEnemy_HotAirBalloon2, 5, 5, -8, 4);
    GenerateBalloons(2, gobjEnemy_HotAirBalloon3, 5, 8, -12, 5);
}

void GP_SpawnerEnemy::GenerateStage3() {
    // Blimps count as balloons when spots are spaced.
    GenerateBalloons(3, gobjEnemy_Blimp1, 2, -10, 0, 8);
    GenerateBalloons(3, gobjEnemy_Blimp2, 2, -12, 0, 10);
}

void GP_SpawnerEnemy::GenerateStage4() {
    GeneratePlains(4, gobjEnemy_MGreenAirplane, 8, 50, 9);
    GeneratePlains(4, gobjEnemy_MBlueAirplane, 8, 50, 12);
}

void GP_SpawnerEnemy::GenerateStage5() {
    GenerateSattelites(5, gobjEnemy_Satellite1, 5, 20, 20);
    GenerateSattelites(5, gobjEnemy_Satellite2, 5, 50, 25);
    for (GP_SpawnedObjects* s : lst_Stage5) {
        s->HasZigZagMove(false);
        s->CanRotate();
    }
}

void GP_SpawnerEnemy::GenerateStage6() {
    GenerateAsteroids(6, gobjEnemy_Asteroid_11, 4, 24, -18, 20);
    GenerateAsteroids(6, gobjEnemy_Asteroid_12, 4, 30, -20, 25);
    GenerateAsteroids(6, gobjEnemy_Asteroid_21, 4, 24, -18, 20);
    GenerateAsteroids(6, gobjEnemy_Asteroid_22, 4, 30, -20, 25);
    for (size_t j = 0; j < lst_Stage6.size(); ++j) {
        lst_Stage6[j]->CanShrink();
        if (j < 8)
            lst_Stage6[j]->SetShrinkProperties(0.8f, 1.3f, 0.0f);
        else
            lst_Stage6[j]->SetShrinkProperties(0.5f, 1.0f, 0.0f);
    }
}

void GP_SpawnerEnemy::GenerateStage7() {
    GenerateAliens(7, gobjEnemy_Alien1, 3, 30, 30, 15);
    GenerateAliens(7, gobjEnemy_Alien2, 3, 40, 40, 20);
    GenerateAliens(7, gobjEnemy_Alien3, 3, 50, 50, 25);
    GenerateAliens(7, gobjEnemy_Alien4, 3, 55, 55, 30);
    GenerateAliens(7, gobjEnemy_Alien5, 3, 60, 60, 35);
    for (GP_SpawnedObjects* a : lst_Stage7) a->HasZigZagMove(true);
}

void GP_SpawnerEnemy::GenerateStage8() {
    GenerateAliens(8, gobjEnemy_Alien6, 3, 65, 65, 40);
    GenerateAliens(8, gobjEnemy_Alien7, 3, 70, 70, 45);
    GenerateAliens(8, gobjEnemy_Alien8, 3, 70, 70, 50);
    GenerateAliens(8, gobjEnemy_Alien9, 3, 70, 70, 55);
    for (GP_SpawnedObjects* a : lst_Stage8) a->HasZigZagMove(true);
}

// --- bands ---

void GP_SpawnerEnemy::CheckStage1() {
    const size_t total = lst_Stage1.size();
    const size_t nearGround = static_cast<size_t>(nStage1_1) < total ? static_cast<size_t>(nStage1_1) : total;
    const size_t mainCount = total - nearGround;
    if (rocketPosition < 340) {
        if (!bStage1) {
            for (size_t i = 0; i < mainCount; ++i) lst_Stage1[i]->SetActive(true);
            bStage1 = true;
        }
        if (rocketPosition < 30) {
            if (!bStage1_1) {
                bStage1_1 = true;
                for (size_t i = mainCount; i < total; ++i) lst_Stage1[i]->SetActive(true);
            }
        } else if (rocketPosition > 30 && bStage1_1) {
            bStage1_1 = false;
            for (size_t i = mainCount; i < total; ++i) lst_Stage1[i]->SetActive(false);
        }
    } else if (bStage1) {
        // Both groups go; the near-ground flag is left as it was.
        for (GP_SpawnedObjects* s : lst_Stage1) s->SetActive(false);
        bStage1 = false;
    }
}

void GP_SpawnerEnemy::CheckStage2() { SwitchStage(rocketPosition > 30 && rocketPosition < 400, bStage2, lst_Stage2); }
void GP_SpawnerEnemy::CheckStage3() { SwitchStage(rocketPosition > 60 && rocketPosition < 530, bStage3, lst_Stage3); }
void GP_SpawnerEnemy::CheckStage4() { SwitchStage(rocketPosition > 50 && rocketPosition < 480, bStage4, lst_Stage4); }
void GP_SpawnerEnemy::CheckStage5() { SwitchStage(rocketPosition > 500, bStage5, lst_Stage5); }
void GP_SpawnerEnemy::CheckStage6() { SwitchStage(rocketPosition > 540, bStage6, lst_Stage6); }
void GP_SpawnerEnemy::CheckStage7() { SwitchStage(rocketPosition > 600, bStage7, lst_Stage7); }
void GP_SpawnerEnemy::CheckStage8() { SwitchStage(rocketPosition > 670, bStage8, lst_Stage8); }

void GP_SpawnerEnemy::SwitchStage(bool inBand, bool& flag, const StageList& list) {
    if (inBand == flag) return;
    // Switching in places every object at once, in list order; switching out only clears flags.
    for (GP_SpawnedObjects* s : list) s->SetActive(inBand);
    flag = inBand;
}

// --- groups ---

void GP_SpawnerEnemy::AddList(std::int32_t listStage, GP_SpawnedObjects* newObject) {
    switch (listStage) {
        case 1: lst_Stage1.push_back(newObject); break;
        case 2: lst_Stage2.push_back(newObject); break;
        case 3: lst_Stage3.push_back(newObject); break;
        case 4: lst_Stage4.push_back(newObject); break;
        case 5: lst_Stage5.push_back(newObject); break;
        case 6: lst_Stage6.push_back(newObject); break;
        case 7: lst_Stage7.push_back(newObject); break;
        case 8: lst_Stage8.push_back(newObject); break;
        default: break;
    }
}

void GP_SpawnerEnemy::GenerateBirds(std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy,
                                    std::int32_t _count, std::int32_t _speedForward, std::int32_t _hitValue) {
    GenerateGroup(Kind::Bird, listStage, gobjEnemy, _count, _speedForward, 0, _hitValue);
}
void GP_SpawnerEnemy::GenerateBalloons(std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy,
                                       std::int32_t _count, std::int32_t _speedForward, std::int32_t _speedUp,
                                       std::int32_t _hitValue) {
    GenerateGroup(Kind::Balloon, listStage, gobjEnemy, _count, _speedForward, _speedUp, _hitValue);
}
void GP_SpawnerEnemy::GeneratePlains(std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy,
                                     std::int32_t _count, std::int32_t _speedForward, std::int32_t _hitValue) {
    GenerateGroup(Kind::Plain, listStage, gobjEnemy, _count, _speedForward, 0, _hitValue);
}
void GP_SpawnerEnemy::GenerateSattelites(std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy,
                                         std::int32_t _count, std::int32_t _speedForward, std::int32_t _hitValue) {
    GenerateGroup(Kind::Satellite, listStage, gobjEnemy, _count, _speedForward, 0, _hitValue);
}
void GP_SpawnerEnemy::GenerateAsteroids(std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy,
                                        std::int32_t _count, std::int32_t _speedForward, std::int32_t _speedUp,
                                        std::int32_t _hitValue) {
    GenerateGroup(Kind::Asteroid, listStage, gobjEnemy, _count, _speedForward, _speedUp, _hitValue);
}
void GP_SpawnerEnemy::GenerateAliens(std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy,
                                     std::int32_t _count, std::int32_t _speedForward, std::int32_t _speedUp,
                                     std::int32_t _hitValue) {
    GenerateGroup(Kind::Alien, listStage, gobjEnemy, _count, _speedForward, _speedUp, _hitValue);
}

void GP_SpawnerEnemy::GenerateGroup(Kind kind, std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy,
                                    std::int32_t count, std::int32_t speedForward, std::int32_t speedUp,
                                    std::int32_t hitValue) {
    for (std::int32_t i = 0; i < count; ++i) {
        engine::GameObject& obj = engine::World::Instantiate(gobjEnemy, Wrapper ? &Wrapper->transform() : nullptr);
        GP_SpawnedObjects* spawned = obj.GetComponent<GP_SpawnedObjects>();
        if (!spawned) continue;
        spawned->InitEnemy(i % 2 == 1, speedForward, speedUp, hitValue);
        switch (kind) {
            case Kind::Bird: spawned->objIsBird = true; break;
            case Kind::Balloon: spawned->objIsHotAirBalloon = true; break;
            case Kind::Plain: spawned->objIsPlain = true; break;
            case Kind::Satellite: spawned->objIsSatelite = true; break;
            case Kind::Asteroid: spawned->objIsAsteroid = true; break;
            case Kind::Alien: spawned->objIsAlien = true; break;
        }
        AddList(listStage, spawned);
        if (!_Pool) continue;
        switch (kind) {
            case Kind::Bird: _Pool->AddBird(obj); break;
            case Kind::Balloon: _Pool->AddHotAirBalloons(obj); break;
            case Kind::Plain: _Pool->AddPlains(obj); break;
            case Kind::Satellite: _Pool->AddSatelites(obj); break;
            case Kind::Asteroid: _Pool->AddAsteroids(obj); break;
            case Kind::Alien: _Pool->AddAliens(obj); break;
        }
    }
}

const GP_SpawnerEnemy::StageList& GP_SpawnerEnemy::Stage(int n) const {
    switch (n) {
        case 1: return lst_Stage1;
        case 2: return lst_Stage2;
        case 3: return lst_Stage3;
        case 4: return lst_Stage4;
        case 5: return lst_Stage5;
        case 6: return lst_Stage6;
        case 7: return lst_Stage7;
        default: return lst_Stage8;
    }
}

bool GP_SpawnerEnemy::StageInPlay(int n) const {
    switch (n) {
        case 1: return bStage1;
        case 2: return bStage2;
        case 3: return bStage3;
        case 4: return bStage4;
        case 5: return bStage5;
        case 6: return bStage6;
        case 7: return bStage7;
        default: return bStage8;
    }
}

void GP_SpawnerEnemy::DumpFields(engine::FieldWriter& w) const {
    w.Field("bStage1", bStage1);
    w.Field("bStage1_1", bStage1_1);
    w.Field("bStage2", bStage2);
    w.Field("bStage3", bStage3);
    w.Field("bStage4", bStage4);
    w.Field("bStage5", bStage5);
    w.Field("bStage6", bStage6);
    w.Field("bStage7", bStage7);
    w.Field("bStage8", bStage8);
    w.Field("nStage1_1", static_cast<int>(nStage1_1));
    w.Field("rocketPosition", static_cast<int>(rocketPosition));
}
