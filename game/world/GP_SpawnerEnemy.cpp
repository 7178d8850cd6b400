#include "game/world/GP_SpawnerEnemy.h"

#include <climits>
#include <cmath>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/world/GP_SpawnedObjects.h"
#include "game/world/GP_SpawnedObjectsPool.h"

namespace {
// The last ten birds of stage 1's list only fly near the ground, below this height.
constexpr std::int32_t kNearGroundBirds = 10;
constexpr std::int32_t kNearGroundTop = 30;
}  // namespace

// --- the stages: who flies where, when, how fast and how hard they hit ---

using S = GP_SpawnerEnemy;

// Bands are inclusive: stage 2 is in play from 31 to 399. Stage 1 has its own check (below).
// Blimps are balloons when spots are spaced, so stage 3 is of the balloons' kind.
// clang-format off
// A friend of the spawner's, so its rows can name the private flags and lists.
struct StageTable {
static constexpr S::StageRow kStages[] = {
    {1, SkyKind::Bird,          INT_MIN, 339,     &S::bStage1, "bStage1", &S::lst_Stage1, &S::FinishNearGround},
    {2, SkyKind::HotAirBalloon, 31,      399,     &S::bStage2, "bStage2", &S::lst_Stage2, nullptr},
    {3, SkyKind::HotAirBalloon, 61,      529,     &S::bStage3, "bStage3", &S::lst_Stage3, nullptr},
    {4, SkyKind::Plain,         51,      479,     &S::bStage4, "bStage4", &S::lst_Stage4, nullptr},
    {5, SkyKind::Satelite,      501,     INT_MAX, &S::bStage5, "bStage5", &S::lst_Stage5, &S::FinishSatellites},
    {6, SkyKind::Asteroid,      541,     INT_MAX, &S::bStage6, "bStage6", &S::lst_Stage6, &S::FinishAsteroids},
    {7, SkyKind::Alien,         601,     INT_MAX, &S::bStage7, "bStage7", &S::lst_Stage7, &S::FinishAliens},
    {8, SkyKind::Alien,         671,     INT_MAX, &S::bStage8, "bStage8", &S::lst_Stage8, &S::FinishAliens},
};

// Stage, template, count, forward speed, upward speed (negative sinks), damage of one contact.
static constexpr S::Group kGroups[] = {
    {1, &S::gobjEnemy_Bird1,          6, 24,  0,   1},
    {1, &S::gobjEnemy_Bird2,          6, 30,  0,   2},
    {1, &S::gobjEnemy_Bird1,          5, 24,  0,   1},  // the near-ground group
    {1, &S::gobjEnemy_Bird2,          5, 30,  0,   2},
    {2, &S::gobjEnemy_HotAirBalloon1, 5, 3,   -4,  3},
    {2, &S::gobjEnemy_HotAirBalloon2, 5, 5,   -8,  4},
    {2, &S::gobjEnemy_HotAirBalloon3, 5, 8,   -12, 5},
    {3, &S::gobjEnemy_Blimp1,         2, -10, 0,   8},
    {3, &S::gobjEnemy_Blimp2,         2, -12, 0,   10},
    {4, &S::gobjEnemy_MGreenAirplane, 8, 50,  0,   9},
    {4, &S::gobjEnemy_MBlueAirplane,  8, 50,  0,   12},
    {5, &S::gobjEnemy_Satellite1,     5, 20,  0,   20},
    {5, &S::gobjEnemy_Satellite2,     5, 50,  0,   25},
    {6, &S::gobjEnemy_Asteroid_11,    4, 24,  -18, 20, S::Size::Big},
    {6, &S::gobjEnemy_Asteroid_12,    4, 30,  -20, 25, S::Size::Big},
    {6, &S::gobjEnemy_Asteroid_21,    4, 24,  -18, 20, S::Size::Small},
    {6, &S::gobjEnemy_Asteroid_22,    4, 30,  -20, 25, S::Size::Small},
    {7, &S::gobjEnemy_Alien1,         3, 30,  30,  15},
    {7, &S::gobjEnemy_Alien2,         3, 40,  40,  20},
    {7, &S::gobjEnemy_Alien3,         3, 50,  50,  25},
    {7, &S::gobjEnemy_Alien4,         3, 55,  55,  30},
    {7, &S::gobjEnemy_Alien5,         3, 60,  60,  35},
    {8, &S::gobjEnemy_Alien6,         3, 65,  65,  40},
    {8, &S::gobjEnemy_Alien7,         3, 70,  70,  45},
    {8, &S::gobjEnemy_Alien8,         3, 70,  70,  50},
    {8, &S::gobjEnemy_Alien9,         3, 70,  70,  55},
};
};
constexpr const auto& kStages = StageTable::kStages;
constexpr const auto& kGroups = StageTable::kGroups;
constexpr int kStageCount = static_cast<int>(std::size(kStages));

constexpr S::TemplateField kTemplateFields[] = {
    {&S::gobjEnemy_Bird1,          "Enemy_Bird1"},
    {&S::gobjEnemy_Bird2,          "Enemy_Bird2"},
    {&S::gobjEnemy_HotAirBalloon1, "Enemy_HotAirBalloon1"},
    {&S::gobjEnemy_HotAirBalloon2, "Enemy_HotAirBalloon2"},
    {&S::gobjEnemy_HotAirBalloon3, "Enemy_HotAirBalloon3"},
    {&S::gobjEnemy_Blimp1,         "Enemy_Blimp1"},
    {&S::gobjEnemy_Blimp2,         "Enemy_Blimp2"},
    {&S::gobjEnemy_MGreenAirplane, "Enemy_MGreenAirplane"},
    {&S::gobjEnemy_MBlueAirplane,  "Enemy_MBlueAirplane"},
    {&S::gobjEnemy_Asteroid_11,    "Enemy_Asteroid_11"},
    {&S::gobjEnemy_Asteroid_12,    "Enemy_Asteroid_12"},
    {&S::gobjEnemy_Asteroid_21,    "Enemy_Asteroid_21"},
    {&S::gobjEnemy_Asteroid_22,    "Enemy_Asteroid_22"},
    {&S::gobjEnemy_Satellite1,     "Enemy_Satellite1"},
    {&S::gobjEnemy_Satellite2,     "Enemy_Satellite2"},
    {&S::gobjEnemy_Alien1,         "Enemy_Alien1"},
    {&S::gobjEnemy_Alien2,         "Enemy_Alien2"},
    {&S::gobjEnemy_Alien3,         "Enemy_Alien3"},
    {&S::gobjEnemy_Alien4,         "Enemy_Alien4"},
    {&S::gobjEnemy_Alien5,         "Enemy_Alien5"},
    {&S::gobjEnemy_Alien6,         "Enemy_Alien6"},
    {&S::gobjEnemy_Alien7,         "Enemy_Alien7"},
    {&S::gobjEnemy_Alien8,         "Enemy_Alien8"},
    {&S::gobjEnemy_Alien9,         "Enemy_Alien9"},
};
// clang-format on

// Each row's number is its place, and each group belongs to a stage of the table.
constexpr bool TablesAgree() {
    for (int i = 0; i < kStageCount; ++i)
        if (kStages[i].number != i + 1 || !kStages[i].flag || !kStages[i].list || !kStages[i].flagName) return false;
    for (const S::Group& g : kGroups)
        if (g.stage < 1 || g.stage > kStageCount || !g.gobjEnemy) return false;
    return true;
}
static_assert(TablesAgree(), "stages are numbered by their row, and every group names one of them");

std::span<const S::TemplateField> GP_SpawnerEnemy::TemplateFields() { return kTemplateFields; }

int GP_SpawnerEnemy::StageCount() { return kStageCount; }

GP_SpawnerEnemy::Band GP_SpawnerEnemy::BandOf(int stage) {
    const StageRow& row = StageOf(stage);
    return {row.lowest, row.highest};
}

const S::StageRow& GP_SpawnerEnemy::StageOf(int number) {
    // Views of a number outside the table answer for the last row.
    return kStages[number >= 1 && number <= kStageCount ? number - 1 : kStageCount - 1];
}

S::Size GP_SpawnerEnemy::SizeOfListElement(int stage, std::size_t index) {
    // The list holds the stage's groups in table order.
    std::size_t first = 0;
    for (const Group& g : kGroups) {
        if (g.stage != stage) continue;
        const std::size_t end = first + static_cast<std::size_t>(g.count);
        if (index < end) return g.size;
        first = end;
    }
    return Size::AsMade;
}

void GP_SpawnerEnemy::Awake() {
    for (const StageRow& stage : kStages) {
        this->*stage.flag = false;
        this->*stage.list = StageList();
    }
    bStage1_1 = false;
    nStage1_1 = 0;
    rocketPosition = 0;
}

void GP_SpawnerEnemy::Start() {
    for (const StageRow& stage : kStages) GenerateStage(stage.number);
}

void GP_SpawnerEnemy::Update() {
    // The height as the player sees it: halves round to the even neighbour.
    if (rbRocket) rocketPosition = static_cast<std::int32_t>(std::nearbyint(rbRocket->position().y));
    CheckStage1();
    for (const StageRow& stage : kStages)
        if (stage.number != 1) CheckStage(stage.number);
}

void GP_SpawnerEnemy::GenerateStage(int number) {
    const StageRow& stage = StageOf(number);
    for (const Group& g : kGroups)
        if (g.stage == number)
            GenerateGroup(stage.kind, number, this->*g.gobjEnemy, g.count, g.speedForward, g.speedUp, g.hitValue);
    if (stage.finish) stage.finish(*this, number, this->*stage.list);
}

void GP_SpawnerEnemy::FinishNearGround(GP_SpawnerEnemy& self, int, StageList&) { self.nStage1_1 = kNearGroundBirds; }

void GP_SpawnerEnemy::FinishSatellites(GP_SpawnerEnemy&, int, StageList& satellites) {
    // Their speeds are drawn anew at each placement, and they spin.
    for (GP_SpawnedObjects* s : satellites) {
        s->HasZigZagMove(false);
        s->CanRotate();
    }
}

void GP_SpawnerEnemy::FinishAsteroids(GP_SpawnerEnemy&, int stage, StageList& asteroids) {
    // The big groups come larger than the small ones.
    for (size_t j = 0; j < asteroids.size(); ++j) {
        asteroids[j]->CanShrink();
        if (SizeOfListElement(stage, j) == Size::Big)
            asteroids[j]->SetShrinkProperties(0.8f, 1.3f, 0.0f);
        else
            asteroids[j]->SetShrinkProperties(0.5f, 1.0f, 0.0f);
    }
}

void GP_SpawnerEnemy::FinishAliens(GP_SpawnerEnemy&, int, StageList& aliens) {
    // Zig-zag movers whose speeds stay as created.
    for (GP_SpawnedObjects* a : aliens) a->HasZigZagMove(true);
}

// --- bands ---

void GP_SpawnerEnemy::CheckStage1() {
    const size_t total = lst_Stage1.size();
    const size_t nearGround = static_cast<size_t>(nStage1_1) < total ? static_cast<size_t>(nStage1_1) : total;
    const size_t mainCount = total - nearGround;
    if (rocketPosition <= kStages[0].highest) {
        if (!bStage1) {
            for (size_t i = 0; i < mainCount; ++i) lst_Stage1[i]->SetActive(true);
            bStage1 = true;
        }
        if (rocketPosition < kNearGroundTop) {
            if (!bStage1_1) {
                bStage1_1 = true;
                for (size_t i = mainCount; i < total; ++i) lst_Stage1[i]->SetActive(true);
            }
        } else if (rocketPosition > kNearGroundTop && bStage1_1) {
            bStage1_1 = false;
            for (size_t i = mainCount; i < total; ++i) lst_Stage1[i]->SetActive(false);
        }
    } else if (bStage1) {
        // Both groups go; the near-ground flag is left as it was.
        for (GP_SpawnedObjects* s : lst_Stage1) s->SetActive(false);
        bStage1 = false;
    }
}

void GP_SpawnerEnemy::CheckStage(int number) {
    const StageRow& stage = StageOf(number);
    const bool inBand = rocketPosition >= stage.lowest && rocketPosition <= stage.highest;
    bool& flag = this->*stage.flag;
    if (inBand == flag) return;
    // Switching in places every object at once, in list order; switching out only clears flags.
    for (GP_SpawnedObjects* s : this->*stage.list) s->SetActive(inBand);
    flag = inBand;
}

// --- groups ---

void GP_SpawnerEnemy::AddList(std::int32_t listStage, GP_SpawnedObjects* newObject) {
    if (listStage < 1 || listStage > kStageCount) return;
    (this->*StageOf(listStage).list).push_back(newObject);
}

void GP_SpawnerEnemy::GenerateGroup(SkyKind kind, std::int32_t listStage, const engine::ObjectTemplate& gobjEnemy,
                                    std::int32_t count, std::int32_t speedForward, std::int32_t speedUp,
                                    std::int32_t hitValue) {
    for (std::int32_t i = 0; i < count; ++i) {
        engine::GameObject& obj = engine::World::Instantiate(gobjEnemy, Wrapper ? &Wrapper->transform() : nullptr);
        GP_SpawnedObjects* spawned = obj.GetComponent<GP_SpawnedObjects>();
        if (!spawned) continue;
        spawned->InitEnemy(i % 2 == 1, speedForward, speedUp, hitValue);
        spawned->kind = kind;
        AddList(listStage, spawned);
        if (_Pool) _Pool->Add(kind, obj);
    }
}

const GP_SpawnerEnemy::StageList& GP_SpawnerEnemy::Stage(int n) const { return this->*StageOf(n).list; }

bool GP_SpawnerEnemy::StageInPlay(int n) const { return this->*StageOf(n).flag; }

void GP_SpawnerEnemy::DumpFields(engine::FieldWriter& w) const {
    // The near-ground flag follows stage 1's.
    for (const StageRow& stage : kStages) {
        w.Field(stage.flagName, this->*stage.flag);
        if (stage.number == 1) w.Field("bStage1_1", bStage1_1);
    }
    w.Field("nStage1_1", static_cast<int>(nStage1_1));
    w.Field("rocketPosition", static_cast<int>(rocketPosition));
}
