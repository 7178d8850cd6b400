// What flight records add to the game-play scene: the track that records the flight, the best
// flight's ghost, and in a replay the veil that keeps the player's input out, with its way out.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flight/RocketMovement.h"
#include "game/replay/FlightRecordFile.h"
#include "game/replay/FlightSession.h"
#include "game/replay/GP_FlightTrack.h"
#include "game/replay/GP_Ghost.h"
#include "game/replay/GP_ReplayExit.h"
#include "game/replay/GhostSetting.h"
#include "game/scenes/gameplay/GamePlayLayout.h"
#include "game/scenes/gameplay/GamePlayParts.h"
#include "game/scenes/kit/UiBuild.h"
#include "game/scenes/kit/WorldBuild.h"
#include "game/scenes/menus/MenuLooks.h"

using namespace engine;

namespace {

// The ghost's drawings are 100 x 310: the rocket's 100 x 220 with room for the flame below,
// so the rocket's middle sits 110 units from the top.
constexpr Vector2 kGhostSize{1.0f, 3.1f};
constexpr Vector2 kGhostPivot{0.5f, 1.0f - 110.0f / 310.0f};
constexpr float kGhostAlpha = 0.45f;
constexpr Vector2 kMarkerSize{0.9f, 1.05f};
constexpr Vector2 kMarkerPivot{0.25f, 0.06f};  // the foot of its pole
constexpr int kReplayCanvasOrder = MenuLooks::kOverlayOrder + 10;

}  // namespace

void BuildFlightTrack(GamePlayParts& parts) {
    GameObject& track = GameObject::Create("FlightTrack");
    auto& component = track.AddComponent<GP_FlightTrack>();
    component.rbPlayer = parts.rocketBody;
    component.EngineSprite = parts.rocketMovement ? parts.rocketMovement->EngineSprite : nullptr;
}

void BuildGhost() {
    if (FlightSession::Replaying() || !GhostSetting::Enabled()) return;
    const FlightRecord* best = FlightRecordFile::Best();
    if (!best) return;
    // Under the rocket and its flame, over every sky object.
    SpriteRenderer& sprite = WorldBuild::AddSprite({.name = "Ghost",
                                                    .layer = "Player",
                                                    .order = -1,
                                                    .position = {0, GamePlayLayout::kRocketStartY, 0},
                                                    .alpha = kGhostAlpha});
    auto& ghost = sprite.gameObject().AddComponent<GP_Ghost>();
    ghost.spriteRenderer = &sprite;
    ghost.Rocket = {.file = "ghost_rocket.svg", .size = kGhostSize, .pivot = kGhostPivot};
    ghost.RocketFlame = {.file = "ghost_rocket_flame.svg", .size = kGhostSize, .pivot = kGhostPivot};
    ghost.EndMarker = {.file = "ghost_marker.svg", .size = kMarkerSize, .pivot = kMarkerPivot};
    ghost.Fly(*best);
}

void BuildReplayOverlay(GamePlayParts& parts) {
    if (!FlightSession::Replaying()) return;
    GameObject& canvas = UiBuild::ScreenCanvas("ReplayCanvas", kReplayCanvasOrder);
    auto& exit = canvas.AddComponent<GP_ReplayExit>();
    exit.SceneChanger = parts.sceneChanger;
    // A clear veil over everything: no tap reaches the flight's own buttons.
    UiBuild::Stretch("ReplayVeil", canvas.transform()).AddComponent<Image>().color = {0, 0, 0, 0};
    UiBuild::AddText(canvas.transform(), {.name = "txtReplay",
                                          .text = "REPLAY",
                                          .pos = {0, 60},
                                          .size = {400, 90},
                                          .anchor = UiBuild::kBottom,
                                          .pivot = UiBuild::kBottom,
                                          .fontSize = 64,
                                          .outline = true});
    // Where the pause button is in a flight, the same size.
    Button& button = UiBuild::AddButton(canvas.transform(), {.name = "btnReplayExit",
                                                             .sprite = "button_square_secondary.svg",
                                                             .pos = {-(GamePlayLayout::kGaugeLaneWidth + 20), -30},
                                                             .size = {160, 160},
                                                             .anchor = {1.0f, 1.0f},
                                                             .pivot = {1.0f, 1.0f},
                                                             .handler = "GP_ReplayExit.OnClick_Exit",
                                                             .onClick = [&exit] { exit.OnClick_Exit(); },
                                                             .isDefault = true});
    UiBuild::AddImage(button.transform(),
                      {.name = "imgReplayExit", .sprite = "icon_close.svg", .size = {84, 84}, .raycastTarget = false});
    MenuLooks::BackOnEscape(button);
}
