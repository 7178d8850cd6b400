#include "engine/core/GameObject.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/scenes/ServiceTemplates.h"

namespace ServiceTemplates {

namespace {
constexpr int kPlayerInfoIndex = 0;
bool PlayerInfoRegistered() { return GLB_PlayerInfo::instance != nullptr; }
}  // namespace

// The profile sets every value itself when it registers (defaults, then the player file). The
// bootstrap asks its `instance`, not whether an object named "_PlayerInfo" exists.
engine::ObjectTemplate PlayerInfo() {
    GlobalsBootstrap::SetInstanceProbe(kPlayerInfoIndex, &PlayerInfoRegistered);
    return {"_PlayerInfo", [](engine::GameObject& obj) { obj.AddComponent<GLB_PlayerInfo>(); }};
}

}  // namespace ServiceTemplates
