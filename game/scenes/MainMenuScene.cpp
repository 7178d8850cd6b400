/*
 * Builds the main menu in code: a world backdrop with a rocket and drifting clouds, and over it
 * the title, the progress card, the buttons and the reset confirmation. SetupMainMenuScene drives
 * the order. The frame comes first, because its root and scene changer are used afterwards; then
 * the WS_MenuMain component, whose fields are filled with the texts, images and objects as they
 * are built. Most buttons call back into that component, while the ghost switch and the help
 * button have components of their own. The callbacks hold references, so these components must
 * live as long as the buttons do.
 */
#include "game/scenes/MainMenuScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "game/menus/AS_Help.h"
#include "game/menus/MenuIdle.h"
#include "game/menus/WS_MenuMain.h"
#include "game/replay/GhostSwitch.h"
#include "game/scenes/ServiceTemplates.h"
#include "game/scenes/kit/SceneFrame.h"
#include "game/scenes/kit/SharedLooks.h"
#include "game/scenes/kit/UiBuild.h"
#include "game/scenes/menus/HelpOverlay.h"
#include "game/scenes/menus/MenuLooks.h"

using namespace engine;
using namespace UiBuild;
using WorldBuild::SpriteDef;

namespace {

// The menu's picture, drawn in the world behind the buttons: the rocket standing on its
// ground under the buttons, and a few clouds in the gaps between them.
constexpr float kCameraHalfHeight = MenuLooks::kGrassCameraHalfHeight;
constexpr float kGroundTopY = -6.2f;
constexpr float kGrassLineY = kGroundTopY - SharedLooks::kGrassBelowTop;
// Used twice: as the sprite's scale, and in the height of its centre, where half the scaled height
// is added. The rocket's lower edge therefore keeps the same gap over the grass when this value
// changes.
constexpr float kRocketScale = 1.25f;
constexpr float kRocketHover = 0.3f;  // over the grass, room for its idling flame
// The flame of the rocket drawing's nozzle, in the drawing's units (it is scaled with the rocket).
constexpr float kNozzleY = -1.04f;
constexpr engine::Vector2 kIdleFlameSize{0.42f, 0.5f};
// Past the view's sides (5 units at 9:16) by more than the widest cloud's half.
constexpr float kCloudWrapHalfWidth = 6.6f;

// Creates the sprites and hands the moving ones to MenuIdle as transforms: the rocket, the flame,
// and the clouds with their speeds. The ground is not handed over, since it has no part in the
// motion.
void BuildBackdrop() {
    using MenuLooks::Cloud;
    using namespace SharedLooks;
    auto& idle = GameObject::Create("MenuIdle").AddComponent<MenuIdle>();
    WorldBuild::AddSprite(MenuLooks::Ground("MenuGround", kGroundTopY));
    // It hovers a little over the grass on a small flame, below the row of switches.
    SpriteRenderer& rocket =
        WorldBuild::AddSprite({.name = "MenuRocket",
                               .file = kRocketSprite,
                               .size = kRocketSize,
                               .layer = "Player",
                               .order = 1,
                               .position = {0, kGrassLineY + kRocketHover + kRocketSize.y * 0.5f * kRocketScale, 0},
                               .scale = kRocketScale});
    // A child of the rocket, so it follows the rocket's movement and scale, and its position is
    // relative to the rocket's centre. With the pivot on the top edge, a change of its height
    // leaves that edge at the nozzle. Order 0 against the rocket's 1 on the same layer keeps it
    // behind the hull.
    auto& flame = WorldBuild::AddSprite({.name = "MenuRocketFlame",
                                         .file = "rocket_flame.svg",
                                         .size = kIdleFlameSize,
                                         .pivot = {0.5f, 1.0f},  // its top edge at the nozzle mouth
                                         .layer = "Player",
                                         .order = 0,
                                         .position = {0, kNozzleY, 0}},
                                        &rocket.transform());
    idle.rocket = &rocket.transform();
    idle.flame = &flame.transform();

    // Slowly, at a few speeds, so they pass one another.
    struct Drift {
        SpriteDef look;
        float speed;
    };
    // The sign of the speed is the direction: the two upper clouds drift one way and the two lower
    // ones the other. Within each pair the speeds differ, 0.22 and 0.31 above, 0.18 and 0.26
    // below, so the spacing keeps changing.
    const Drift clouds[] = {
        {Cloud("MenuCloud", "cloud_white_0.svg", {248, 142}, {-3.4f, 7.9f, 0}, 1.0f, 0.85f), 0.22f},
        {Cloud("MenuCloud", "cloud_white_4.svg", {168, 96}, {3.9f, 8.3f, 0}, 0.8f, 0.75f), 0.31f},
        {Cloud("MenuCloud", "cloud_white_2.svg", {196, 154}, {-3.5f, -4.1f, 0}, 0.8f, 0.8f), -0.18f},
        {Cloud("MenuCloud", "cloud_white_6.svg", {268, 92}, {3.6f, -3.6f, 0}, 0.8f, 0.7f), -0.26f},
    };
    // The table is local to this function; what MenuIdle keeps is a pointer to each created
    // sprite's transform and a copy of the speed.
    for (const Drift& c : clouds) idle.clouds.push_back({&WorldBuild::AddSprite(c.look).transform(), c.speed});
    idle.wrapHalfWidth = kCloudWrapHalfWidth;
}

// The coins owned and the best height, on a card under the title.
void BuildProgressCard(Transform& root, WS_MenuMain& menu) {
    // The children are placed relative to the card's centre, so the card can be moved without
    // touching them. Its width of 900 gives them x from -450 to 450.
    Transform& card =
        AddPanel(root, {.name = "pnlProgress", .sprite = "panel_stats.svg", .pos = {0, 410}, .size = {900, 170}})
            .transform();
    AddImage(card,
             {.name = "imgCoin", .sprite = "coin.svg", .pos = {-370, 0}, .size = {96, 96}, .raycastTarget = false});
    AddText(card, {.name = "txtCoinsCaption",
                   .text = "COINS",
                   .pos = {-190, 40},
                   .size = {260, 50},
                   .fontSize = MenuLooks::kSmallText,
                   .color = MenuLooks::kSoftText,
                   .align = TextAlign::Left});
    // Caption and number are both left-aligned but differ in width, so their centres differ to
    // share one left edge: the caption starts at -190 - 130 = -320 and the number at -170 - 150 =
    // -320. Changing one width means moving that centre by half the change. The "0" stands until
    // the menu component writes the real total.
    menu.txtTotalCoins = &AddText(card, {.name = "txtTotalCoins",
                                         .text = "0",
                                         .pos = {-170, -18},
                                         .size = {300, 80},
                                         .fontSize = 64,
                                         .align = TextAlign::Left});
    AddImage(card,
             {.name = "imgBest", .sprite = "trophy.svg", .pos = {70, 0}, .size = {88, 96}, .raycastTarget = false});
    AddText(card, {.name = "txtBestCaption",
                   .text = "BEST HEIGHT",
                   .pos = {250, 40},
                   .size = {260, 50},
                   .fontSize = MenuLooks::kSmallText,
                   .color = MenuLooks::kSoftText,
                   .align = TextAlign::Left});
    // Same width as its caption, so the same x of 250 lines them up: both start at 250 - 130 =
    // 120, just right of the trophy, which ends at 70 + 44 = 114.
    menu.txtBestHeight = &AddText(card, {.name = "txtBestHeight",
                                         .text = "0",
                                         .pos = {250, -18},
                                         .size = {260, 80},
                                         .fontSize = 68,
                                         .align = TextAlign::Left});
}

// One of the round buttons in the row of switches, with its caption under it.
struct RoundButton {
    const char* name;
    const char* sprite;
    const char* caption;
    // Text of the form "Component.Method". It names the method that the callback given to AddRound
    // calls, so the two have to be changed together.
    const char* handler;
};

// Places a button and its caption at the same x and returns the Image on the button's own object,
// so the caller can keep it for swapping the picture. The heights are fixed for the row: the
// button's lower edge is at -250 - 73 = -323 and the caption's upper edge at -350 + 25 = -325. The
// caption is a child of the root, not of the button, so hiding a button would leave its caption in
// place.
Image& AddRound(Transform& root, const RoundButton& def, float x, std::function<void()> onClick) {
    Button& b = AddButton(root, {.name = def.name,
                                 .sprite = def.sprite,
                                 .pos = {x, -250},
                                 .size = {140, 146},
                                 .handler = def.handler,
                                 .onClick = std::move(onClick)});
    AddText(root, {.name = std::string(def.name) + "Caption",
                   .text = def.caption,
                   .pos = {x, -350},
                   .size = {185, 50},
                   .fontSize = MenuLooks::kSmallText,
                   .color = Palette::Ink});
    return *b.gameObject().GetComponent<Image>();
}

// The fourth switch: the best flight's ghost in later flights.
void BuildGhostSwitch(Transform& root, float x) {
    // This switch has its own component on its own object rather than a field in WS_MenuMain. The
    // callback's capture refers to that component itself, not to the local name, so it stays valid
    // after this function returns for as long as the component lives.
    GameObject& holder = GameObject::Create("GhostSwitch");
    auto& ghost = holder.AddComponent<GhostSwitch>();
    ghost.GhostOn.file = "switch_ghost_on.svg";
    ghost.GhostOff.file = "switch_ghost_off.svg";
    ghost.imgGhost = &AddRound(root, {"btnGhost", "switch_ghost_on.svg", "GHOST", "GhostSwitch.OnClick_Ghost"}, x,
                               [&ghost] { ghost.OnClick_Ghost(); });
}

// The confirmation over the whole menu: YES resets everything, NO (and Escape) keeps it. It sits
// a little low, so its edge covers the switches' captions rather than cutting through them.
GameObject& BuildResetPanel(WS_MenuMain& menu) {
    // A separate canvas with the overlay order puts the panel above the menu. The function returns
    // the stretched root that holds both veil and panel, so one SetActive on it shows or hides the
    // two together; it is not switched off here.
    GameObject& canvas = ScreenCanvas("ResetCanvas", MenuLooks::kOverlayOrder);
    GameObject& root = Stretch("bgImageReset", canvas.transform());
    Stretch("Veil", root.transform()).AddComponent<Image>().sprite.file = "screen_dim.svg";
    Transform& panel =
        AddPanel(root.transform(),
                 {.name = "pnlReset", .sprite = "panel_confirm.svg", .pos = {0, -70}, .size = {900, 700}})
            .transform();
    // It pops in as the help panel does, each time it opens.
    auto& pop = panel.gameObject().AddComponent<Animator>();
    // Scale starts at 0.6, overshoots to 1.04 at 0.16 and settles at 1 by 0.24. The last key has
    // to stay 1, or the panel would come to rest at a size other than the one laid out below.
    pop.clips = {{.name = "PopIn",
                  .tracks = {{AnimProperty::Scale, {{0.0f, 0.6f}, {0.16f, 1.04f}, {0.24f, 1.0f}}}},
                  .events = {}}};
    pop.defaultClip = "PopIn";
    AddText(panel, {.name = "txtResetTitle", .text = "RESET ALL PROGRESS?", .pos = {0, 288}, .fontSize = 56});
    AddImage(panel, {.name = "imgWarning",
                     .sprite = "icon_warning.svg",
                     .pos = {0, 140},
                     .size = {120, 110},
                     .raycastTarget = false});
    AddText(panel, {.name = "txtResetBody",
                    .text = "Coins, upgrades, records and collected rewards all go back to the start. "
                            "Music, sound and vibration stay as they are.",
                    .pos = {0, -28},
                    .size = {800, 214},
                    .fontSize = MenuLooks::kBodyText,
                    .bold = false});
    AddButton(panel, {.name = "btnResetYes",
                      .sprite = "button_danger.svg",
                      .label = "YES, RESET",
                      .pos = {-205, -220},
                      .size = {380, 130},
                      .fontSize = 46,
                      .handler = "WS_MenuMain.On_Reset_YES",
                      .onClick = [&menu] { menu.On_Reset_YES(); }});
    // The default button is the harmless answer, and Escape is tied to the same button, so both
    // lead to On_Reset_NO.
    Button& no = AddButton(panel, {.name = "btnResetNo",
                                   .sprite = "button_secondary.svg",
                                   .label = "NO",
                                   .pos = {205, -220},
                                   .size = {380, 130},
                                   .fontSize = 52,
                                   .handler = "WS_MenuMain.On_Reset_NO",
                                   .onClick = [&menu] { menu.On_Reset_NO(); },
                                   .isDefault = true});
    MenuLooks::BackOnEscape(no);
    return root;
}

}  // namespace

void SetupMainMenuScene() {
    SceneFrame::Parts frame = MenuLooks::BuildFrame(kCameraHalfHeight);
    BuildBackdrop();
    Transform& root = *frame.ui.root;

    GameObject& controllerObj = GameObject::Create("MenuMain");
    auto& menu = controllerObj.AddComponent<WS_MenuMain>();
    // The service templates, in index order. They are descriptions, so assigning them creates no
    // service yet.
    menu._Globals = ServiceTemplates::Globals();
    menu.SceneChanger = frame.sceneChanger;
    menu.MusicOn.file = "switch_music_on.svg";
    menu.MusicOff.file = "switch_music_off.svg";
    menu.SoundOn.file = "switch_sound_on.svg";
    menu.SoundOff.file = "switch_sound_off.svg";
    menu.VibrationOn.file = "switch_vibration_on.svg";
    menu.VibrationOff.file = "switch_vibration_off.svg";

    AddText(root, {.name = "txtTitle", .text = "SKYWARD", .pos = {0, 700}, .fontSize = 150, .color = Palette::Ink});
    AddText(root, {.name = "txtSubtitle",
                   .text = "How high can you fly?",
                   .pos = {0, 575},
                   .fontSize = 56,
                   .color = Palette::Ink});
    BuildProgressCard(root, menu);

    AddButton(root, {.name = "btnStart",
                     .label = "START",
                     .pos = {0, 175},
                     .size = {660, 210},
                     .fontSize = 96,
                     .handler = "WS_MenuMain.On_StartGame",
                     .onClick = [&menu] { menu.On_StartGame(); },
                     .isDefault = true});
    // The two buttons share a row: each is 440 wide and centred 225 from the middle, which leaves
    // a gap of 10 between them. The label comes from IconLabel, which adds an icon beside the
    // words, so none is set here.
    Button& upgrades = AddButton(root, {.name = "btnUpgrades",
                                        .sprite = "button_secondary.svg",

                                        .pos = {-225, -45},
                                        .size = {440, 140},
                                        .fontSize = 48,
                                        .handler = "WS_MenuMain.On_UpgradeMenu",
                                        .onClick = [&menu] { menu.On_UpgradeMenu(); }});
    MenuLooks::IconLabel(upgrades, "icon_up.svg", "UPGRADES", 48);
    Button& records = AddButton(root, {.name = "btnRecords",
                                       .sprite = "button_secondary.svg",
                                       .pos = {225, -45},
                                       .size = {440, 140},
                                       .fontSize = 48,
                                       .handler = "WS_MenuMain.OnClick_Records",
                                       .onClick = [&menu] { menu.OnClick_Records(); }});
    // The trophy on the records button turns green while a reward waits to be collected.
    menu.imgRecords = &MenuLooks::IconLabel(records, "trophy.svg", "RECORDS", 48);
    // Anchored to the button's top right corner with its own centre 14 inside it on both axes.
    // Half its size is 38, so it sticks out by 24 on each side. It takes no raycasts, so a click
    // on it still reaches the button beneath.
    menu.gobjRewardBadge = &AddImage(records.transform(), {.name = "imgRewardBadge",
                                                           .sprite = "reward_badge.svg",
                                                           .pos = {-14, -14},
                                                           .size = {76, 76},
                                                           .anchor = {1, 1},
                                                           .pivot = {0.5f, 0.5f},
                                                           .raycastTarget = false})
                                .gameObject();
    menu.gobjRewardBadge->SetActive(false);

    // Built before the row of switches because the help button's callback captures this component.
    AS_Help& help = HelpOverlay::Build();
    const RoundButton switches[] = {
        {"btnMusic", "switch_music_on.svg", "MUSIC", "WS_MenuMain.On_Music_Manage"},
        {"btnSound", "switch_sound_on.svg", "SOUND", "WS_MenuMain.On_Audio_Manage"},
        {"btnVibration", "switch_vibration_on.svg", "VIBRATE", "WS_MenuMain.On_Vibration_Manage"},
        {"btnHelp", "button_round_help.svg", "HELP", "AS_Help.OnClick_Help"},
    };
    // A step of 190 from -380 gives x = -380, -190, 0, 190 and 380. Captions are 185 wide, which
    // leaves 5 between neighbours.
    const Layout row{{-380, 0}, {190, 0}};
    menu.imgMusic = &AddRound(root, switches[0], row.At(0).x, [&menu] { menu.On_Music_Manage(); });
    menu.imgSound = &AddRound(root, switches[1], row.At(1).x, [&menu] { menu.On_Audio_Manage(); });
    menu.imgVibration = &AddRound(root, switches[2], row.At(2).x, [&menu] { menu.On_Vibration_Manage(); });
    // The ghost switch takes the fourth place but has no entry in the table, so from here on table
    // index and place differ: help is entry 3 at place 4.
    BuildGhostSwitch(root, row.At(3).x);
    AddRound(root, switches[3], row.At(4).x, [&help] { help.OnClick_Help(); });

    // On the grass, either side of the rocket.
    Button& reset = AddButton(root, {.name = "btnReset",
                                     .sprite = "button_danger.svg",
                                     .pos = {-330, -840},
                                     .size = {300, 110},
                                     .fontSize = 44,
                                     .handler = "WS_MenuMain.On_ResetGame",
                                     .onClick = [&menu] { menu.On_ResetGame(); }});
    MenuLooks::IconLabel(reset, "icon_reset.svg", "RESET", 44);
    Button& exit = AddButton(root, {.name = "btnExit",
                                    .sprite = "button_secondary.svg",
                                    .pos = {330, -840},
                                    .size = {300, 110},
                                    .handler = "WS_MenuMain.On_ExitGame",
                                    .onClick = [&menu] { menu.On_ExitGame(); }});
    MenuLooks::IconLabel(exit, "icon_exit.svg", "EXIT", 44);
    // Where the app cannot quit by itself, the whole button is hidden along with its icon label,
    // and the reset button keeps its place on the left.
    if (!App::canQuit()) exit.gameObject().SetActive(false);
    menu.bgImageReset = &BuildResetPanel(menu);
}
