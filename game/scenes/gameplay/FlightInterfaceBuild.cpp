// The flight's screen: the HUD during the flight (bars, height, pause button, cues), the pause
// panel, and after the end the tally panel with the video offer and the three ways on.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flight/RocketMovement.h"
#include "game/flight_ui/GP_AutoPause.h"
#include "game/flight_ui/GP_BarGauge.h"
#include "game/flight_ui/GP_FlightCues.h"
#include "game/flight_ui/GP_HitBlink.h"
#include "game/flight_ui/GP_MenuControl.h"
#include "game/flight_ui/GP_PanelMenu.h"
#include "game/flight_ui/GP_PauseMenu.h"
#include "game/flight_ui/GP_PointerHider.h"
#include "game/flight_ui/GP_UIControl.h"
#include "game/scenes/gameplay/GamePlayLayout.h"
#include "game/scenes/gameplay/GamePlayParts.h"
#include "game/scenes/kit/CoinBurstBuild.h"
#include "game/scenes/kit/SceneFrame.h"
#include "game/scenes/kit/UiBuild.h"

using namespace engine;
using UiBuild::kCentre;
using UiBuild::kTop;
using UiBuild::kTopLeft;

namespace {

// Points are fractions of a rect, 0 being left or bottom and 1 right or top. They serve as anchor
// and pivot alike, so an element's own corner or edge meets the parent's, and offsets from the
// right or the top are negative to go inwards.
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kLeft{0.0f, 0.5f};
constexpr Vector2 kRight{1.0f, 0.5f};

// --- the HUD ---

struct BarLook {
    const char* name;
    const char* icon;
    // Matches the GP_UIControl field that BuildHud points at this fill.
    const char* fillName;
    // Used twice: as the fill's first tint and as the gauge's normal colour, so the two agree from
    // the start.
    Color normal;
    Color warning;
    // Decides whether the gauge is given the row to shake or a null pointer.
    bool shakes;
};

// clang-format off
const BarLook kHealthBar{"HealthBar", "hud_heart.svg", "currentHealth", Palette::Grass, Palette::RocketAccent, true};
// The icon is the same drawing the fuel bonus uses in the sky.
const BarLook kFuelBar  {"FuelBar",   "fuel.svg",      "currentFuel",   Palette::Fuel,  Palette::FlameOuter,   false};
// clang-format on

// One bar: its icon, the track, and the fill that shrinks towards the track's left end.
Image& BuildBar(Transform& card, const BarLook& look, Vector2 pos) {
    // The track hangs from the row and the fill from the track, so moving the row carries the
    // whole bar. That is why the gauge needs only the row for its shake.
    GameObject& row = UiBuild::AddRect(
        card, {.name = look.name, .pos = pos, .size = {560, 80}, .anchor = kTopLeft, .pivot = kTopLeft});
    // None of the bar's pictures is a raycast target, so a press over the gauges isn't caught by
    // them.
    UiBuild::AddImage(row.transform(), {.name = "Icon",
                                        .sprite = look.icon,
                                        .pos = {6, 0},
                                        .size = {72, 72},
                                        .anchor = kLeft,
                                        .pivot = kLeft,
                                        .raycastTarget = false});
    // The icon ends at 6 + 72 = 78 and the track runs from 96 to 556, just inside the row's 560.
    Image& track = UiBuild::AddImage(row.transform(), {.name = "Track",
                                                       .sprite = "hud_bar_track.svg",
                                                       .pos = {96, 0},
                                                       .size = {460, 62},
                                                       .anchor = kLeft,
                                                       .pivot = kLeft,
                                                       .raycastTarget = false});
    // At 440 wide and 10 in, the full fill leaves 10 free at each end of the 460 track. The left
    // pivot holds its left edge in place while it shrinks; a centred one would pull both ends in.
    Image& fill = UiBuild::AddImage(track.transform(), {.name = look.fillName,
                                                        .sprite = "hud_bar_fill.svg",
                                                        .pos = {10, 0},
                                                        .size = {440, 42},
                                                        .anchor = kLeft,
                                                        .pivot = kLeft,
                                                        .color = look.normal,
                                                        .raycastTarget = false});
    // The gauge sits on the row and reaches the fill by pointer. The same fill is returned, so the
    // gauge and GP_UIControl work on one image.
    auto& gauge = row.AddComponent<GP_BarGauge>();
    gauge.fill = &fill;
    gauge.shaken = look.shakes ? row.GetComponent<RectTransform>() : nullptr;
    gauge.normalColor = look.normal;
    gauge.warningColor = look.warning;
    return fill;
}

// Sets the display's bar, height and HUD pointers. BuildCues reads currentHealth from them, so
// this has to run first.
void BuildHud(Transform& root, GP_UIControl& display) {
    GameObject& hud = UiBuild::Stretch("FlightHud", root);
    GameObject& card = UiBuild::AddPanel(hud.transform(), {.name = "pnlGauges",
                                                           .sprite = "hud_card.svg",
                                                           .pos = {30, -30},
                                                           .size = {600, 200},
                                                           .anchor = kTopLeft,
                                                           .pivot = kTopLeft,
                                                           .raycastTarget = false});
    // The rows are 80 tall and start 16 and 104 below the card's top, which leaves 8 between them
    // and 16 under the second on a card 200 tall.
    display.currentHealth = &BuildBar(card.transform(), kHealthBar, {16, -16});
    display.currentFuel = &BuildBar(card.transform(), kFuelBar, {16, -104});

    // The height: the biggest number on the screen, under a small caption.
    UiBuild::AddText(hud.transform(), {.name = "txtHeightCaption",
                                       .text = "HEIGHT",
                                       .pos = {0, -250},
                                       .anchor = kTop,
                                       .pivot = kTop,
                                       .fontSize = 40,
                                       .outline = true});
    // The display keeps this text; "0" stands there until a height is written.
    display.txtHeight = &UiBuild::AddRichText(hud.transform(), {.name = "txtHeight",
                                                                .text = "0",
                                                                .pos = {0, -300},
                                                                .size = {900, 210},
                                                                .anchor = kTop,
                                                                .pivot = kTop,
                                                                .fontSize = 170});

    // Bars, caption and number all hang from this one object, so the whole HUD can be switched
    // through it.
    display.gobjFlightHud = &hud;
}

// Pause in the top-right corner, big enough for a thumb, left of the height gauge's strip;
// Escape, P and a pad's Start press it too. It stands over the pause panel, so pressing it again
// resumes.
void BuildPauseButton(Transform& root, GP_UIControl& display, GP_PauseMenu& pause) {
    // The button has a holder beside the HUD and not inside it, so hiding the HUD doesn't take the
    // button along.
    GameObject& holder = UiBuild::Stretch("PauseButtonHolder", root);
    // The x offset counts leftwards from the right edge: the gauge lane's width and 20 more. The
    // click captures the pause menu by reference, so that component must live as long as the
    // button.
    Button& pauseButton = UiBuild::AddButton(holder.transform(), {.name = "btnPause",
                                                                  .sprite = "hud_pause.svg",
                                                                  .pos = {-(GamePlayLayout::kGaugeLaneWidth + 20), -30},
                                                                  .size = {160, 160},
                                                                  .anchor = kTopRight,
                                                                  .pivot = kTopRight,
                                                                  .handler = "GP_PauseMenu.OnClick_Pause",
                                                                  .onClick = [&pause] { pause.OnClick_Pause(); }});
    // The keys belong to the button itself, so they and a press lead to the same OnClick_Pause.
    pauseButton.hasShortcut = true;
    pauseButton.shortcut = Key::Escape;
    pauseButton.alsoShortcut = Key::Pause;
    display.gobjPauseButton = &holder;
}

// --- cues over the HUD ---

AnimClip PopIn() {
    // The scale overshoots to 1.08 at 0.16 s and settles at 1 by 0.26 s, while the alpha is full
    // by 0.12 s. The clip's length equals the last scale key; a shorter one would stop before the
    // size has settled.
    AnimTrack scale{AnimProperty::Scale, {{0.0f, 0.6f}, {0.16f, 1.08f}, {0.26f, 1.0f}}};
    AnimTrack alpha{AnimProperty::Alpha, {{0.0f, 0.0f}, {0.12f, 1.0f}}};
    return AnimClip{"PopIn", 0.26f, false, {scale, alpha}, {}};
}

AnimClip Breathe() {
    // The first and last keys hold the same 0.35, so the loop starts again without a jump.
    AnimTrack alpha{AnimProperty::Alpha, {{0.0f, 0.35f}, {0.6f, 1.0f}, {1.2f, 0.35f}}};
    return AnimClip{"Breathe", 1.2f, true, {alpha}, {}};
}

// Gives an object one clip, which is also its default. It adds an Animator each time, so call it
// once per object and not on one that already has its own.
void Animate(GameObject& obj, AnimClip clip) {
    auto& animator = obj.AddComponent<Animator>();
    // The name must be read before the clip is moved into the list on the next line; afterwards
    // the string may be empty.
    animator.defaultClip = clip.name;
    animator.clips = {std::move(clip)};
}

// Needs BuildHud to have set display.currentHealth. A null parts.rocket only leaves out the blink,
// while parts.rocketMovement is passed on to the cues as it is.
void BuildCues(Transform& root, GamePlayParts& parts, GP_UIControl& display) {
    GameObject& cues = UiBuild::Stretch("FlightCues", root);

    GameObject& dry = UiBuild::AddPanel(cues.transform(), {.name = "cueOutOfFuel",
                                                           .sprite = "cue_pill.svg",
                                                           .pos = {0, 300},
                                                           .size = {620, 130},
                                                           .raycastTarget = false});
    UiBuild::AddImage(dry.transform(), {.name = "Icon",
                                        .sprite = "fuel.svg",
                                        .pos = {40, 0},
                                        .size = {80, 90},
                                        .anchor = kLeft,
                                        .pivot = kLeft,
                                        .raycastTarget = false});
    UiBuild::AddText(dry.transform(), {.name = "txtOutOfFuel",
                                       .text = "Out of fuel",
                                       .pos = {50, 4},
                                       .size = {440, 100},
                                       .fontSize = 64,
                                       .color = Palette::FlameHot,
                                       .outline = true});
    // The animator is on the pill, so the icon and the words grow with it as one piece.
    Animate(dry, PopIn());
    // The component sits on the cues' root and not on the pill it controls, so switching the pill
    // off doesn't switch off the code that has to bring it back.
    auto& dryCue = cues.AddComponent<GP_OutOfFuelCue>();
    dryCue.rocket = parts.rocketMovement;
    dryCue.cue = &dry;

    // The hint keeps clear of the height gauge's strip, its arrows the same way in from both edges.
    constexpr float kArrowInset = GamePlayLayout::kGaugeLaneWidth + 20;
    // One stretched object holds the plate and both arrows, so the hint can be shown or hidden
    // through a single pointer.
    GameObject& hint = UiBuild::Stretch("hintSteering", cues.transform());
    GameObject& plate = UiBuild::AddPanel(
        hint.transform(),
        {.name = "Plate", .sprite = "cue_pill.svg", .pos = {0, 40}, .size = {860, 170}, .raycastTarget = false});
    // Starts with the wording for touch and keys. The hint component gets a pointer to this text
    // below, so the words can be changed later.
    Text& steeringText = UiBuild::AddText(plate.transform(), {.name = "txtSteering",
                                                              .text = GP_SteeringHint::kTouchAndKeys,
                                                              .pos = {0, 2},
                                                              .size = {820, 150},
                                                              .fontSize = 42});
    // One pass for each side. The left arrow hangs from the left edge and moves in by
    // +kArrowInset, the right one from the right edge by -kArrowInset, so one constant keeps them
    // mirrored.
    for (bool left : {true, false}) {
        GameObject& arrow =
            UiBuild::AddImage(hint.transform(), {.name = left ? "ArrowLeft" : "ArrowRight",
                                                 .sprite = left ? "hint_arrow_left.svg" : "hint_arrow_right.svg",
                                                 .pos = {left ? kArrowInset : -kArrowInset, -260},
                                                 .size = {200, 200},
                                                 .anchor = left ? kLeft : kRight,
                                                 .pivot = left ? kLeft : kRight,
                                                 .raycastTarget = false})
                .gameObject();
        // Each arrow has its own animator, but the clips are equal, so the two brighten and fade
        // at the same pace.
        Animate(arrow, Breathe());
    }
    // On the cues' root for the same reason as the fuel cue: it must not be switched off with the
    // hint.
    auto& steering = cues.AddComponent<GP_SteeringHint>();
    steering.rocket = parts.rocketMovement;
    steering.hint = &hint;
    steering.text = &steeringText;

    // The rocket blinks when the health bar drops.
    if (parts.rocket) {
        // Goes on the rocket, whose picture it changes, but follows the fill of the health bar.
        // The rocket must therefore be in parts before the interface is built.
        auto& blink = parts.rocket->AddComponent<GP_HitBlink>();
        blink.healthBar = display.currentHealth;
        // Finds the rocket's own sprite; the engine flame is a child object with a renderer of its
        // own.
        blink.body = parts.rocket->GetComponent<SpriteRenderer>();
    }
}

// --- the panels ---

// A navy veil over the whole screen behind a panel; it also keeps presses off the game. While
// the panel shows, the arrow keys and Tab move the focus between its buttons; during the flight
// itself no panel shows, and Left/Right steer.
GameObject& BuildVeiledRoot(Transform& root, const char* name) {
    // Answers the panel's root, to which the caller adds its component and contents. The veil is
    // made first, so whatever is added later stands in front of it.
    GameObject& panelRoot = UiBuild::Stretch(name, root);
    // raycastTarget isn't turned off here as it is for the HUD's pictures, because catching
    // presses is part of the veil's work.
    auto& veil = UiBuild::Stretch("Veil", panelRoot.transform()).AddComponent<Image>();
    veil.sprite.file = "dim.svg";
    SceneFrame::AddKeyboardFocus(panelRoot);
    return panelRoot;
}

// One figure on a band of its panel: its icon and name at the band's left end, its number at
// the right end. The band's look gives the sizes, and the places in from either end.
struct FigureBand {
    Vector2 size;
    // Measured from the band's left end, to the icon's left edge. The icon is square, so one size
    // is enough.
    float iconInset, iconSize;
    float labelInset;
    Vector2 labelSize;
    float labelFont;
    // Stored as a positive distance from the right end; AddFigureBand negates it, since x grows to
    // the right.
    float valueInset;
    Vector2 valueSize;
    float valueFont;
};

// The tally's six bands and the pause panel's two: size; icon inset, size; label inset, size,
// font; number inset, size, font.
// clang-format off
const FigureBand kTallyBand{{820, 96},  24, 72, 118, {460, 80}, 44, 30, {300, 90}, 62};
// Across the 640 the icon takes 30 to 106, the label's box 130 to 370 and the number's 344 to 604.
// The two text boxes share 26 units, so it is the left and right alignment that keeps the texts
// apart; check this when lengthening a label.
const FigureBand kPauseBand{{640, 100}, 30, 76, 130, {240, 80}, 46, 36, {260, 96}, 72};
// clang-format on

// Answers the number's text, which starts at 0.
Text& AddFigureBand(Transform& card, const FigureBand& look, Vector2 pos, const char* icon, const char* label,
                    const char* valueName) {
    // Each band's object is called "Row"; only its number has a name of its own, from valueName.
    GameObject& band = UiBuild::AddPanel(card, {.name = "Row",
                                                .sprite = "tally_row.svg",
                                                .pos = pos,
                                                .size = look.size,
                                                .anchor = kTop,
                                                .pivot = kTop,
                                                .raycastTarget = false});
    UiBuild::AddImage(band.transform(), {.name = "Icon",
                                         .sprite = icon,
                                         .pos = {look.iconInset, 0},
                                         .size = {look.iconSize, look.iconSize},
                                         .anchor = kLeft,
                                         .pivot = kLeft,
                                         .raycastTarget = false});
    // Label and number are both raised by 2, so they stay level with each other.
    UiBuild::AddText(band.transform(), {.name = "Label",
                                        .text = label,
                                        .pos = {look.labelInset, 2},
                                        .size = look.labelSize,
                                        .anchor = kLeft,
                                        .pivot = kLeft,
                                        .fontSize = look.labelFont,
                                        .align = TextAlign::Left});
    // The caller stores this reference in the field of its menu that will write the figure.
    return UiBuild::AddText(band.transform(), {.name = valueName,
                                               .text = "0",
                                               .pos = {-look.valueInset, 2},
                                               .size = look.valueSize,
                                               .anchor = kRight,
                                               .pivot = kRight,
                                               .fontSize = look.valueFont,
                                               .color = Palette::Coin,
                                               .align = TextAlign::Right});
}

// Ties a text field of the tally to what is drawn beside it, so one loop builds the rows. The
// field is a pointer to a member: it names a slot in GP_PanelMenu and needs a particular object,
// the tally, before it can be used.
struct FigureRow {
    Text* GP_PanelMenu::*field;
    const char* name;
    const char* label;
    const char* icon;
};

// clang-format off
const FigureRow kFigureRows[] = {
    {&GP_PanelMenu::txtEG_Height,           "txtEG_Height",           "Height",            "icon_height.svg"},
    {&GP_PanelMenu::txtEG_Coins,            "txtEG_Coins",            "Coins",             "coin.svg"},
    {&GP_PanelMenu::txtEG_EnemiesDestroyed, "txtEG_EnemiesDestroyed", "Enemies hit",       "bird_0.svg"},
    {&GP_PanelMenu::txtEG_DmgTaken,         "txtEG_DmgTaken",         "Damage taken",      "icon_damage.svg"},
    {&GP_PanelMenu::txtEG_DmgRepaired,      "txtEG_DmgRepaired",      "Damage repaired",   "repair.svg"},
    {&GP_PanelMenu::txtEG_CollectedBonuses, "txtEG_CollectedBonuses", "Bonuses collected", "icon_bonus.svg"},
};
// clang-format on

void BuildFigureRows(Transform& card, GP_PanelMenu& tally) {
    // The first band starts 292 below the card's top and each next one 104 lower, which leaves 8
    // between bands 96 tall. The sixth runs from 812 to 908, and the offer under it begins at 1160
    // - 36 - 200 = 924, so a seventh wouldn't fit.
    const UiBuild::Layout column{{0, -292}, {0, -104}};
    // Bands are placed in the table's order, so moving a line of kFigureRows moves the figure on
    // the card.
    int i = 0;
    // row.field is read first and then applied to the tally with .*, so each turn sets a different
    // text pointer.
    for (const FigureRow& row : kFigureRows)
        tally.*row.field = &AddFigureBand(card, kTallyBand, column.At(i++), row.icon, row.label, row.name);
}

// The ribbon's top lies 76 above the card's and it is 150 tall, so 74 of it hang over the card.
void BuildFlags(Transform& card, GP_PanelMenu& tally) {
    // A ribbon across the card's top edge for a new high score...
    GameObject& ribbon = UiBuild::AddPanel(card, {.name = "gobjNewScore",
                                                  .sprite = "ribbon.svg",
                                                  .pos = {0, 76},
                                                  .size = {760, 150},
                                                  .anchor = kTop,
                                                  .pivot = kTop,
                                                  .raycastTarget = false});
    UiBuild::AddText(ribbon.transform(), {.name = "txtNewScore",
                                          .text = "NEW HIGH SCORE!",
                                          .pos = {0, 12},
                                          .size = {600, 100},
                                          .fontSize = 54,
                                          .outline = true});
    tally.gobjNewScore = &ribbon;

    // ... and a medal on a teal plate under the title for a goal reached.
    GameObject& plate = UiBuild::AddPanel(card, {.name = "gobjAchievementUnlocked",
                                                 .sprite = "badge_pill.svg",
                                                 .pos = {0, -186},
                                                 .size = {660, 96},
                                                 .anchor = kTop,
                                                 .pivot = kTop,
                                                 .raycastTarget = false});
    // The medal is larger than its plate: it sticks out 18 at the left, and at 130 tall, raised by
    // 10, it reaches 27 above the 96 tall plate and 7 below.
    UiBuild::AddImage(plate.transform(), {.name = "Medal",
                                          .sprite = "badge.svg",
                                          .pos = {-18, 10},
                                          .size = {110, 130},
                                          .anchor = kLeft,
                                          .pivot = kLeft,
                                          .raycastTarget = false});
    // Moved 36 to the right to leave room for the medal.
    UiBuild::AddText(plate.transform(), {.name = "txtAchievement",
                                         .text = "ACHIEVEMENT UNLOCKED!",
                                         .pos = {36, 4},
                                         .size = {530, 80},
                                         .fontSize = 34,
                                         .color = Palette::Coin,
                                         .outline = true});
    // The plate ends 186 + 96 = 282 below the card's top, 10 above the first figure band. Making
    // it taller means moving the bands too.
    tally.gobjAchievementUnlocked = &plate;
}

// The whole offer is one button with the words and the coin as its children. Its object ends up in
// two places, as pnlAdvertisement in the display and as gobjBtnAdvertisement in the tally, so
// hiding it through one hides it for the other.
GameObject& BuildOffer(Transform& card, GP_UIControl& display) {
    Button& offer = UiBuild::AddButton(card, {.name = "pnlAdvertisement",
                                              .sprite = "button_offer.svg",
                                              .pos = {0, 36},
                                              .size = {860, 200},
                                              .anchor = UiBuild::kBottom,
                                              .pivot = UiBuild::kBottom,
                                              .handler = "GP_UIControl.OnClick_Advertisement",
                                              .onClick = [&display] { display.OnClick_Advertisement(); }});
    // Made without words; the display gets the pointer so that it can write them.
    display.txtAdvertisement = &UiBuild::AddText(
        offer.transform(),
        {.name = "txtAdvertisement", .pos = {26, 12}, .size = {590, 140}, .fontSize = 38, .outline = true});
    // The coin takes no presses, so it doesn't keep them from the button under it.
    UiBuild::AddImage(offer.transform(), {.name = "Coin",
                                          .sprite = "coin.svg",
                                          .pos = {-40, 10},
                                          .size = {84, 84},
                                          .anchor = kRight,
                                          .pivot = kRight,
                                          .raycastTarget = false});
    display.pnlAdvertisement = &offer.gameObject();

    // Where the offer stood, once the video has paid.
    GameObject& thanks = UiBuild::AddPanel(card, {.name = "gobjAdThanks",
                                                  .sprite = "cue_pill.svg",
                                                  .pos = {0, 50},
                                                  .size = {820, 170},
                                                  .anchor = UiBuild::kBottom,
                                                  .pivot = UiBuild::kBottom,
                                                  .raycastTarget = false});
    UiBuild::AddImage(thanks.transform(), {.name = "Coin",
                                           .sprite = "coin.svg",
                                           .pos = {50, 0},
                                           .size = {96, 96},
                                           .anchor = kLeft,
                                           .pivot = kLeft,
                                           .raycastTarget = false});
    display.txtAdThanks = &UiBuild::AddText(thanks.transform(), {.name = "txtAdThanks",
                                                                 .pos = {60, 4},
                                                                 .size = {600, 140},
                                                                 .fontSize = 46,
                                                                 .color = Palette::Coin,
                                                                 .outline = true});
    // Its middle, 50 + 85 = 135 above the card's bottom, is almost the offer's, 36 + 100 = 136, so
    // it fills the same place. The two would overlap if both were shown.
    display.gobjAdThanks = &thanks;
    return offer.gameObject();
}

// Restart, main menu and upgrade under the tally; Enter flies again.
void BuildWaysOn(Transform& panelRoot, GP_MenuControl& menu) {
    // The three buttons hang from the panel's root and not from the card, so they fade in with the
    // panel but don't grow with the card's pop.
    UiBuild::AddButton(panelRoot, {.name = "btnRestart",
                                   .label = "FLY AGAIN",
                                   .pos = {0, -530},
                                   .size = {600, 170},
                                   .fontSize = 66,
                                   .labelOutline = true,
                                   .handler = "GP_MenuControl.OnClick_Restart",
                                   .onClick = [&menu] { menu.OnClick_Restart(); },
                                   .isDefault = true});
    // The two smaller buttons stand 230 either side of the middle and are 420 wide, which leaves
    // 460 - 420 = 40 between them.
    UiBuild::AddButton(panelRoot, {.name = "btnMainMenu",
                                   .sprite = "button_secondary.svg",
                                   .label = "MENU",
                                   .pos = {-230, -715},
                                   .size = {420, 140},
                                   .fontSize = 52,
                                   .labelOutline = true,
                                   .handler = "GP_MenuControl.OnClick_MainMenu",
                                   .onClick = [&menu] { menu.OnClick_MainMenu(); }});
    UiBuild::AddButton(panelRoot, {.name = "btnUpgrade",
                                   .sprite = "button_secondary.svg",
                                   .label = "UPGRADE",
                                   .pos = {230, -715},
                                   .size = {420, 140},
                                   .fontSize = 52,
                                   .labelOutline = true,
                                   .handler = "GP_MenuControl.OnClick_Upgrade",
                                   .onClick = [&menu] { menu.OnClick_Upgrade(); }});
}

// The order inside matters: the tally component comes first because the builders fill its fields,
// and the figure rows come before the coin burst, which uses one of them.
void BuildEndPanel(Transform& root, GP_UIControl& display, GP_MenuControl& menu) {
    GameObject& panel = BuildVeiledRoot(root, "pnlEndGame");
    auto& tally = panel.AddComponent<GP_PanelMenu>();
    display.pnlEndGame = &panel;
    display.csEndGame = &tally;

    GameObject& card = UiBuild::AddPanel(
        panel.transform(), {.name = "pnlTally", .sprite = "panel_tally.svg", .pos = {0, 240}, .size = {940, 1160}});
    UiBuild::AddText(card.transform(), {.name = "txtTitle",
                                        .text = "FLIGHT OVER",
                                        .pos = {0, -56},
                                        .anchor = kTop,
                                        .pivot = kTop,
                                        .fontSize = 80,
                                        .outline = true});
    // Sets the tally's six text pointers, among them txtEG_Coins, which is needed further down.
    BuildFigureRows(card.transform(), tally);
    tally.gobjBtnAdvertisement = &BuildOffer(card.transform(), display);
    // Made after the rows and the offer, so the ribbon and the plate stand in front of the card's
    // other contents.
    BuildFlags(card.transform(), tally);
    BuildWaysOn(panel.transform(), menu);
    // Dereferences txtEG_Coins, so it must stay after BuildFigureRows. As the last thing added to
    // the panel, the burst shows over the card and the buttons.
    display.coinBurst = &UiBuild::AddCoinBurst(panel.transform(), tally.txtEG_Coins->gameObject());

    // The panel fades in as it opens; the count starts at the end of that.
    auto& animator = panel.AddComponent<Animator>();
    AnimTrack alpha{AnimProperty::Alpha, {{0.0f, 0.0f}, {0.35f, 1.0f}}};
    // The event sits at 0.35 s, the very end of the clip, so shortening the clip alone would leave
    // the event outside it. Change the length, the last alpha key and the event together.
    animator.clips = {AnimClip{"Open", 0.35f, false, {alpha}, {AnimEvent{0.35f, "GP_PanelMenu.SeCounterValues"}}}};
    animator.defaultClip = "Open";
    // The string must be the same as the event's above, since it is the only link between the clip
    // and the call. The tally sits on the same object as the animator, so the captured reference
    // lasts as long as the handler does.
    animator.BindHandler("GP_PanelMenu.SeCounterValues", [&tally] { tally.SeCounterValues(); });
    // The card has an animator beside the panel's. Its 0.26 s pop is over before the 0.35 s fade
    // ends, so the card is still when the counting begins.
    Animate(card, PopIn());
}

// The card stands below the HUD's height, which stays readable through the veil. It pops in as
// the end panel's card does, on the real clock: the game's own stands still while paused.
GP_PauseMenu& BuildPausePanel(Transform& root, GP_MenuControl& menu) {
    GameObject& panel = BuildVeiledRoot(root, "pnlPause");
    // Sits on the panel's root, next to the focus handling; the reference returned at the end is
    // what the pause button and the auto-pause are wired to.
    auto& pause = panel.AddComponent<GP_PauseMenu>();
    GameObject& card = UiBuild::AddPanel(
        panel.transform(), {.name = "pnlPauseCard", .sprite = "panel_pause.svg", .pos = {0, -40}, .size = {800, 900}});
    Animate(card, PopIn());
    // Animate returns nothing, so the animator it added is fetched back here. This line has to
    // stay after that call, or there is no animator to find.
    card.GetComponent<Animator>()->unscaledTime = true;
    UiBuild::AddText(card.transform(), {.name = "txtPaused",
                                        .text = "PAUSED",
                                        .pos = {0, -70},
                                        .anchor = kTop,
                                        .pivot = kTop,
                                        .fontSize = 110,
                                        .outline = true});
    // Like FigureRow, but for the pause menu's fields and with each line's height written out.
    struct Line {
        Text* GP_PauseMenu::*field;
        const char* name;
        const char* label;
        const char* icon;
        float y;
    };
    // Bands 100 tall at 230 and 350 leave 20 between them. The second ends at 450, 50 above the
    // resume button.
    const Line lines[] = {{&GP_PauseMenu::txtPG_Height, "txtPG_Height", "Height", "icon_height.svg", -230},
                          {&GP_PauseMenu::txtPG_Coins, "txtPG_Coins", "Coins", "coin.svg", -350}};
    // The same loop as the tally's: .* picks the pause menu's field and AddFigureBand supplies the
    // text for it.
    for (const Line& line : lines)
        pause.*line.field = &AddFigureBand(card.transform(), kPauseBand, {0, line.y}, line.icon, line.label, line.name);
    // Runs from 500 to 670 below the card's top. It is this panel's default button, as FLY AGAIN
    // is the end panel's.
    UiBuild::AddButton(card.transform(), {.name = "btnResume",
                                          .label = "RESUME",
                                          .pos = {0, -500},
                                          .size = {560, 170},
                                          .anchor = kTop,
                                          .pivot = kTop,
                                          .fontSize = 66,
                                          .labelOutline = true,
                                          .handler = "GP_PauseMenu.OnClick_Resume",
                                          .onClick = [&pause] { pause.OnClick_Resume(); },
                                          .isDefault = true});
    // Placed from the card's bottom: its top is at 900 - 60 - 120 = 720 from the card's top, 50
    // under the resume button. With centres 330 apart and a width of 310, the two lower buttons
    // stand 20 from each other.
    UiBuild::AddButton(card.transform(), {.name = "btnPauseRestart",
                                          .sprite = "button_secondary.svg",
                                          .label = "RESTART",
                                          .pos = {-165, 60},
                                          .size = {310, 120},
                                          .anchor = UiBuild::kBottom,
                                          .pivot = UiBuild::kBottom,
                                          .fontSize = 44,
                                          .labelOutline = true,
                                          .handler = "GP_MenuControl.OnClick_Restart",
                                          .onClick = [&menu] { menu.OnClick_Restart(); }});
    // Both lower buttons call the same GP_MenuControl as the end panel's, so leaving the flight
    // takes one path from either panel.
    UiBuild::AddButton(card.transform(), {.name = "btnPauseMainMenu",
                                          .sprite = "button_secondary.svg",
                                          .label = "MENU",
                                          .pos = {165, 60},
                                          .size = {310, 120},
                                          .anchor = UiBuild::kBottom,
                                          .pivot = UiBuild::kBottom,
                                          .fontSize = 44,
                                          .labelOutline = true,
                                          .handler = "GP_MenuControl.OnClick_MainMenu",
                                          .onClick = [&menu] { menu.OnClick_MainMenu(); }});
    return pause;
}

}  // namespace

// Takes the rocket, its movement, the scene changer and the radar picture from parts, so these
// must be set beforehand, and leaves flightUi there for BuildController to read.
void BuildFlightInterface(GamePlayParts& parts) {
    // Components that must outlast any panel's hiding go on ui.canvas, while the visible parts
    // hang from ui.root.
    SceneFrame::Ui ui = SceneFrame::AddCanvas("FlightCanvas");
    // Made before the controller, so its start (which resets the offer) runs before the
    // controller's start makes the offer: the coins shown are the coins paid.
    auto& display = ui.canvas->AddComponent<GP_UIControl>();
    // One menu control serves the buttons of both panels.
    auto& menu = ui.canvas->AddComponent<GP_MenuControl>();
    menu.sceneChanger = parts.sceneChanger;

    // Back to front: the HUD, the cues over it, the end panel, the pause panel, and over that
    // the pause button.
    GameObject& hudHolder = UiBuild::Stretch("HudHolder", *ui.root);
    // Both holders are made before the panels to fix their place at the back, yet filled after
    // them. Building the HUD straight under the root at that later point would put it in front of
    // the panels.
    GameObject& cuesHolder = UiBuild::Stretch("CuesHolder", *ui.root);
    BuildEndPanel(*ui.root, display, menu);
    // Must come before the pause button, which binds its click to this component.
    GP_PauseMenu& pause = BuildPausePanel(*ui.root, menu);
    // The display and the pause button's handler now refer to the same pause menu.
    display.csPauseGame = &pause;
    pause.sceneChanger = parts.sceneChanger;
    // Fills the holder made above and sets display.currentHealth, which BuildCues hands to the
    // blink, so the two calls can't be swapped.
    BuildHud(hudHolder.transform(), display);
    // The last child added to the root, which is what puts the button in front of both panels and
    // their veils and lets it be pressed while the game is paused.
    BuildPauseButton(*ui.root, display, pause);
    // The picture isn't made by this function; the display gets only the pointer that parts holds
    // at this moment.
    display.gobjRadarPicture = parts.radarPicture;
    BuildCues(cuesHolder.transform(), parts, display);

    // On the canvas and not on the pause panel, so that it isn't switched off while that panel is
    // hidden, which is when it is needed.
    auto& autoPause = ui.canvas->AddComponent<GP_AutoPause>();
    autoPause.pauseMenu = &pause;
    autoPause.rocket = parts.rocketMovement;
    autoPause.sceneChanger = parts.sceneChanger;
    // Also on the canvas, so hiding the HUD or a panel leaves it running.
    ui.canvas->AddComponent<GP_PointerHider>().rocket = parts.rocketMovement;

    // BuildController copies this pointer into the game-play controller, so calling it earlier
    // would hand over whatever parts held before.
    parts.flightUi = &display;
}
