/*
 * Builds the records menu: one controller component, two tabs, and a panel for each tab. The
 * controller is made first, because the builders store pointers to their texts, images and buttons
 * in its fields and the click handlers call back into it. The category table drives both panels:
 * the goal list goes through it beside the ladders and the controller's groups, and the
 * top-records tab makes one row per entry. The three tables are matched by index alone, so their
 * orders must agree. The coin burst comes last, since it needs the coin total's text.
 */
#include "game/scenes/menus/RecordsMenuScene.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/WS_MenuRecords.h"
#include "game/progression/GLB_Records.h"
#include "game/replay/BestFlightWatch.h"
#include "game/scenes/ServiceTemplates.h"
#include "game/scenes/kit/CoinBurstBuild.h"
#include "game/scenes/kit/SceneFrame.h"
#include "game/scenes/kit/ScrollListBuild.h"
#include "game/scenes/kit/UiBuild.h"
#include "game/scenes/menus/MenuLooks.h"

using namespace engine;
using namespace UiBuild;
using M = WS_MenuRecords;

namespace {

// How each record category shows, in category order: its name, its icon, how one goal reads,
// and its text on the top-records tab. Its goal rows are the menu's Groups().
struct CategoryLook {
    // Shown on both tabs, and also part of the object names: "Header" plus the title in the goal
    // list, "Top" plus the title among the top records.
    const char* title;
    const char* icon;
    // It needs exactly one %s, for numbers too: GoalText passes the value as a C string, and a %d
    // here would be undefined behaviour.
    const char* goalText;  // printf pattern for the goal; time goals are given as m:ss
    // When true, the goal is a count of seconds and goes through GetTimeFromSec; otherwise the
    // plain number is printed.
    bool isTime;
    // A pointer to a member, not to a text: it names the field of the menu that BuildTopScores
    // fills with the row's value text. That lets one loop set six separate fields.
    Text* M::*top;
};
// clang-format off
const std::array<CategoryLook, 6> kCategories = {{
    {"HEIGHT",            "record_height.svg",  "Reach height %s",    false, &M::txtTopHeight},
    {"TIME ALIVE",        "record_time.svg",    "Stay up for %s",     true,  &M::txtTopAlive},
    {"ENEMIES DESTROYED", "record_enemies.svg", "Destroy %s enemies", false, &M::txtTopEnemyDestroyed},
    {"DAMAGE RECEIVED",   "record_damage.svg",  "Take %s damage",     false, &M::txtTopDamageReceived},
    {"DAMAGE REPAIRED",   "record_repair.svg",  "Repair %s damage",   false, &M::txtTopRepaired},
    {"BONUSES COLLECTED", "record_bonuses.svg", "Collect %s bonuses", false, &M::txtTopBonusesCollected},
}};
// clang-format on

constexpr Vector2 kPanelPos{0, -110};
// With its centre at -110 and a height of 1180 the panel reaches from -700 up to 480, which is
// just where the tabs end: 545 - 65 = 480. Moving or resizing one means adjusting the other.
constexpr Vector2 kPanelSize{1000, 1180};
constexpr float kRowHeight = 150.0f;
// Added after each goal row, so rows start 162 units apart. A header has no gap below it.
constexpr float kRowGap = 12.0f;
constexpr float kHeaderHeight = 110.0f;

// Turns the goal into text first, then puts it into the category's pattern: a height goal of 500
// gives "Reach height 500". The buffer holds 95 characters and the closing zero; snprintf cuts a
// longer text short instead of writing past the end.
std::string GoalText(const CategoryLook& look, std::int32_t goal) {
    std::string value = look.isTime ? M::GetTimeFromSec(goal) : std::to_string(goal);
    char buf[96];
    std::snprintf(buf, sizeof buf, look.goalText, value.c_str());
    return buf;
}

// One goal: what it asks, its state, and its collect button bound with its two characters.
void AddGoalRow(const ScrollList& list, M& menu, const CategoryLook& look, const M::GroupRows& rows, int group,
                int position, std::int32_t goal, float top) {
    // The id is the group counted from 1 followed by the goal counted from 1. The caller passes
    // group already raised by one but position from 0, so the first goal of the second category,
    // with group 2 and position 0, becomes "21". The same id ends the names of the row, status,
    // button and caption and is what the click hands to the menu.
    std::string id = std::to_string(group) + std::to_string(position + 1);
    Transform& row = AddListRow(list, "Goal" + id, top, kRowHeight, 10).transform();
    AddImage(
        row,
        {.name = "imgCard", .sprite = "card_goal.svg", .size = {list.width - 20, kRowHeight}, .raycastTarget = false});
    AddImage(
        row,
        {.name = "imgRung", .sprite = "badge_step.svg", .pos = {-400, 0}, .size = {76, 76}, .raycastTarget = false});
    AddText(row, {.name = "txtRung",
                  .text = std::to_string(position + 1),
                  .pos = {-400, 2},
                  .size = {76, 60},
                  .fontSize = 38,
                  .color = Palette::Coin});
    AddText(row, {.name = "txtGoal",
                  .text = GoalText(look, goal),
                  .pos = {-100, 30},
                  .size = {520, 56},
                  .fontSize = 42,
                  .align = TextAlign::Left});
    // Starts empty. The menu gets a pointer to it through rows.status, at the same index as the
    // button and its caption: each call appends one entry to all three lists, so they stay in step
    // only while goals are added in ladder order.
    Text& status = AddText(row, {.name = "txtStatus" + id,
                                 .text = "",
                                 .pos = {-100, -32},
                                 .size = {520, 50},
                                 .fontSize = 34,
                                 .align = TextAlign::Left,
                                 .bold = false});
    // The handler keeps the menu by reference but the id by copy. The id is a local of this
    // function and is gone by the time of a click, while the menu is a component of the scene.
    Button& collect = AddButton(row, {.name = "btnCollect" + id,
                                      .sprite = "button_collect.svg",
                                      .pos = {280, 0},
                                      .size = {350, 106},
                                      .handler = "WS_MenuRecords.OnClick_Collect",
                                      .onClick = [&menu, id] { menu.OnClick_Collect(id); }});
    // The same id again as plain data next to the handler's name, so the two must not drift apart.
    collect.onClick.argument = id;
    // The caption is a text of its own instead of the button's label, because the menu needs a
    // pointer to it in rows.buttonText.
    Text& label = AddText(collect.transform(),
                          {.name = "txtCollect" + id, .text = "", .pos = {0, 6}, .size = {340, 60}, .fontSize = 34});
    (menu.*rows.status).push_back(&status);
    (menu.*rows.buttonText).push_back(&label);
    (menu.*rows.button).push_back(&collect.gameObject());
}

void BuildAchievements(Transform& root, M& menu) {
    GameObject& panel =
        AddPanel(root, {.name = "pnlAchievements", .sprite = "panel_list.svg", .pos = kPanelPos, .size = kPanelSize});
    menu.pnlAchievements = &panel;
    ScrollList list = AddScrollList(panel.transform(), {.name = "AchievementList", .size = {960, 1140}});
    // The running distance from the top of the list to the next row. It starts with a margin of
    // 10; a category with three goals then adds 110 for its header, 3 * 162 for its rows and 20
    // below them, so the next header stands at 626.
    float top = 10.0f;
    const auto ladders = GLB_Records::Ladders();
    const auto groups = M::Groups();
    // The index reads three tables, so the loop stops at the shortest. A category without a ladder
    // or a group gets no header or rows, and surplus ladders are left out.
    for (size_t g = 0; g < kCategories.size() && g < ladders.size() && g < groups.size(); ++g) {
        const CategoryLook& look = kCategories[g];
        Transform& header = AddListRow(list, std::string("Header") + look.title, top, kHeaderHeight, 10).transform();
        AddImage(header,
                 {.name = "imgIcon", .sprite = look.icon, .pos = {-400, 0}, .size = {90, 90}, .raycastTarget = false});
        AddText(header, {.name = "txtCategory",
                         .text = look.title,
                         .pos = {24, 0},
                         .size = {720, 70},
                         .fontSize = 50,
                         .color = Palette::Coin,
                         .align = TextAlign::Left});
        top += kHeaderHeight;
        const auto& goals = ladders[g].goals;
        for (size_t i = 0; i < goals.size(); ++i) {
            // The group goes in counted from 1, the goal from 0; AddGoalRow relies on that
            // difference when it makes the id.
            AddGoalRow(list, menu, look, groups[g], static_cast<int>(g) + 1, static_cast<int>(i), goals[i], top);
            top += kRowHeight + kRowGap;
        }
        top += 20.0f;
    }
    // Set last, when the running distance has become the full height of the content, including the
    // space after the last category.
    list.SetHeight(top);
}

// WATCH beside the trophy: the best flight flown again.
void BuildWatchButton(Transform& panel, AS_SceneChanger* sceneChanger) {
    Button& watch = AddButton(panel, {.name = "btnWatch",
                                      .sprite = "button_primary.svg",
                                      .pos = {275, 445},
                                      .size = {320, 120},
                                      .fontSize = 44,
                                      .handler = "BestFlightWatch.OnClick_Watch"});
    // The button was made without a label, and IconLabel reads its size, so this comes after
    // AddButton. The 44 repeats the button's font size, which IconLabel does not look up.
    MenuLooks::IconLabel(watch, "icon_play.svg", "WATCH", 44);
    auto& component = watch.gameObject().AddComponent<BestFlightWatch>();
    component.SceneChanger = sceneChanger;
    component.btnWatch = &watch.gameObject();
    // Bound only now because the component sits on the button's own object and cannot exist before
    // the button does. The capture refers to the component itself, not to a local of this
    // function.
    watch.onClick.fn = [&component] { component.OnClick_Watch(); };
}

void BuildTopScores(Transform& root, M& menu) {
    GameObject& panel =
        AddPanel(root, {.name = "pnlTopScores", .sprite = "panel_list.svg", .pos = kPanelPos, .size = kPanelSize});
    menu.pnlTopScores = &panel;
    Transform& p = panel.transform();
    // Passes on the menu's SceneChanger as it is now, so the setup has to fill that field before
    // it calls this function.
    BuildWatchButton(p, menu.SceneChanger);
    AddImage(
        p, {.name = "imgTrophy", .sprite = "trophy.svg", .pos = {0, 445}, .size = {160, 176}, .raycastTarget = false});
    // The first row's centre and the step to the next. Rows 136 high at a step of 152 leave 16
    // between them; the sixth lands at 262 - 5 * 152 = -498 and ends at -566, inside the panel's
    // lower edge at -590.
    const Layout rows{{0, 262}, {0, -152}};
    for (size_t i = 0; i < kCategories.size(); ++i) {
        const CategoryLook& look = kCategories[i];
        Transform& row = AddPanel(p, {.name = std::string("Top") + look.title,
                                      .sprite = "card_record.svg",
                                      .pos = rows.At(static_cast<int>(i)),
                                      .size = {900, 136},
                                      .raycastTarget = false})
                             .transform();
        AddImage(row,
                 {.name = "imgIcon", .sprite = look.icon, .pos = {-380, 0}, .size = {84, 84}, .raycastTarget = false});
        AddText(row, {.name = "txtCategory",
                      .text = look.title,
                      .pos = {-88, 0},
                      .size = {460, 60},
                      .fontSize = 34,
                      .align = TextAlign::Left});
        // Writes the new text's address into the menu field that this category names. A category
        // with the wrong field would leave one pointer unset and overwrite another.
        menu.*look.top = &AddText(row, {.name = "txtTop",
                                        .text = "0",
                                        .pos = {290, 0},
                                        .size = {260, 90},
                                        .fontSize = 64,
                                        .color = Palette::Coin,
                                        .align = TextAlign::Right});
    }
}

}  // namespace

void SetupRecordsMenuScene() {
    SceneFrame::Parts frame = MenuLooks::BuildFrame();
    Transform& root = *frame.ui.root;

    GameObject& controllerObj = GameObject::Create("MenuRecords");
    // The component exists before any widget, so that the handlers below can capture it and the
    // builders can fill its fields.
    auto& menu = controllerObj.AddComponent<M>();
    menu._Globals = ServiceTemplates::Globals();
    menu.SceneChanger = frame.sceneChanger;
    menu.imgBtnTabActive.file = "tab_active.svg";
    menu.imgBtnTabInactive.file = "tab_inactive.svg";

    AddImage(
        root,
        {.name = "imgPodium", .sprite = "podium.svg", .pos = {0, 815}, .size = {300, 171}, .raycastTarget = false});
    AddText(root, {.name = "txtTitle",
                   .text = "RECORDS",
                   .pos = {0, 665},
                   .fontSize = MenuLooks::kTitleText,
                   .color = Palette::Ink});
    // Both tabs start with the inactive sprite. At 480 wide and centred on -245 and 245, they
    // leave a gap of 10 in the middle.
    Button& achievements = AddButton(root, {.name = "btnTabAchievements",
                                            .sprite = "tab_inactive.svg",
                                            .label = "ACHIEVEMENTS",
                                            .pos = {-245, 545},
                                            .size = {480, 130},
                                            .fontSize = 44,
                                            .labelOutline = true,  // the tab turns orange when chosen
                                            .handler = "WS_MenuRecords.OnClick_Achievements",
                                            .onClick = [&menu] { menu.OnClick_Achievements(); }});
    Button& top = AddButton(root, {.name = "btnTabTopRecords",
                                   .sprite = "tab_inactive.svg",
                                   .label = "TOP RECORDS",
                                   .pos = {245, 545},
                                   .size = {480, 130},
                                   .fontSize = 44,
                                   .labelOutline = true,
                                   .handler = "WS_MenuRecords.OnClick_TopRecords",
                                   .onClick = [&menu] { menu.OnClick_TopRecords(); }});
    // The menu gets the Images of the two tab buttons, the ones that carry the active or inactive
    // sprite.
    menu.imgBtnAchievements = achievements.gameObject().GetComponent<Image>();
    menu.imgBtnTopScore = top.gameObject().GetComponent<Image>();

    BuildAchievements(root, menu);
    BuildTopScores(root, menu);

    Button& back = AddButton(root, {.name = "btnBack",
                                    .sprite = "button_secondary.svg",
                                    .pos = {0, -830},
                                    .size = {520, 140},
                                    .fontSize = 60,
                                    .handler = "WS_MenuRecords.OnClick_Back",
                                    .onClick = [&menu] { menu.OnClick_Back(); },
                                    .isDefault = true});
    MenuLooks::IconLabel(back, "icon_back.svg", "BACK", 60);
    MenuLooks::BackOnEscape(back);

    // The coins owned, in the top-left corner beside the podium: a collected reward flies there.
    Transform& purse = AddPanel(root, {.name = "pnlCoins",
                                       .sprite = "panel_stats.svg",
                                       .pos = {40, -40},
                                       .size = {320, 110},
                                       .anchor = {0, 1},
                                       .pivot = {0, 1},
                                       .raycastTarget = false})
                           .transform();
    AddImage(purse,
             {.name = "imgCoin", .sprite = "coin.svg", .pos = {-105, 0}, .size = {72, 72}, .raycastTarget = false});
    menu.txtTotalCoins = &AddText(purse, {.name = "txtTotalCoins",
                                          .text = "0",
                                          .pos = {45, -2},
                                          .size = {210, 80},
                                          .fontSize = 46,
                                          .color = Palette::Coin,
                                          .align = TextAlign::Left});
    // Has to follow the purse: it dereferences txtTotalCoins, which is set just above.
    menu.coinBurst = &AddCoinBurst(root, menu.txtTotalCoins->gameObject());
}
