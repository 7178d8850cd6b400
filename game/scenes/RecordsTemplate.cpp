#include "engine/core/GameObject.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/progression/GLB_Records.h"
#include "game/scenes/ServiceTemplates.h"

namespace ServiceTemplates {

namespace {
constexpr int kRecordsIndex = 3;
bool RecordsRegistered() { return GLB_Records::instance != nullptr; }
}  // namespace

// The records service registers when created and reads its files at its start. Whoever holds
// this template (a scene's `_Globals` or the flight's statistics) lets the bootstrap ask the
// service's own `instance`, not whether an object named "_Records" happens to exist.
engine::ObjectTemplate Records() {
    GlobalsBootstrap::SetInstanceProbe(kRecordsIndex, &RecordsRegistered);
    return {"_Records", [](engine::GameObject& obj) { obj.AddComponent<GLB_Records>(); }};
}

}  // namespace ServiceTemplates
