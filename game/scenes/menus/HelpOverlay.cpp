/*
 * Builds the how-to-play overlay, hidden, and returns the AS_Help that runs it. The veil and the
 * panel sit under one root that carries the AS_Help; the panel's Animator plays the pops and
 * reports the end of the closing one to it. The list is filled by a Column, which keeps a running
 * distance from the top that each piece moves on. Enemy bands and height limits come from the
 * spawners, so the text follows their values.
 */
#include "game/scenes/menus/HelpOverlay.h"

#include <climits>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/AS_Help.h"
#include "game/scenes/kit/ScrollListBuild.h"
#include "game/scenes/kit/UiBuild.h"
#include "game/scenes/menus/MenuLooks.h"
#include "game/world/GP_SpawnerClouds.h"
#include "game/world/GP_SpawnerEnemy.h"

using namespace engine;
using namespace UiBuild;

namespace {

// The 940 wide list less 20 on each side.
constexpr float kListWidth = 900.0f;

struct Bonus {
    const char* sprite;
    Vector2 size;
    const char* name;
    const char* what;
};
// clang-format off
constexpr Bonus kBonuses[] = {
    {"coin.svg",   {90, 90},  "Coin",   "adds coins, more up high"},
    {"fuel.svg",   {80, 90},  "Fuel",   "fills the tank"},
    {"repair.svg", {99, 90},  "Repair", "mends the rocket"},
};

// Where an enemy stage flies, in round numbers: its band widened by one at each end.
std::string StageBand(int stage) {
    // As an example, a band from 51 to 99 would read "from 50 to 100".
    const GP_SpawnerEnemy::Band band = GP_SpawnerEnemy::BandOf(stage);
    // A band open at one end (INT_MIN or INT_MAX) is named by its other end alone.
    if (band.lowest == INT_MIN) return "up to height " + std::to_string(band.highest + 1);
    // The lower end is not INT_MIN from here on, so taking one from it cannot overflow.
    if (band.highest == INT_MAX) return "above " + std::to_string(band.lowest - 1);
    // Both ends are real numbers by now, so both can be widened.
    return "from " + std::to_string(band.lowest - 1) + " to " + std::to_string(band.highest + 1);
}

// Unlike a Bonus, it owns its text, since the heights in it are put together at run time.
struct Hazard {
    const char* sprite;
    Vector2 size;  // drawn at this size, the drawing's own proportions
    const char* name;
    std::string where;
    int lines = 1;  // of `where`: a long one takes a taller card
};
std::vector<Hazard> Hazards() {
    using Clouds = GP_SpawnerClouds;
    // Shown in this order, which is not the order of the stage numbers: airplanes, stage 4, come
    // before blimps, stage 3. Storm clouds and black holes have no stage and take their limits
    // from the cloud spawner.
    return {
        {"bird_0.svg",           {120, 90},  "Birds",            StageBand(1)},
        {"cloud_black_0.svg",    {130, 97},  "Storm clouds",     "up to " + std::to_string(Clouds::kCloudsBelow) + ": they slow you down"},
        {"balloon_0.svg",        {74, 105},  "Hot-air balloons", StageBand(2)},
        {"airplane_0.svg",       {150, 68},  "Airplanes",        StageBand(4)},
        {"blimp_0.svg",          {150, 63},  "Blimps",           StageBand(3)},
        {"satellite_0.svg",      {140, 84},  "Satellites",       StageBand(5)},
        {"asteroid_small_0.svg", {90, 90},   "Asteroids",        StageBand(6)},
        {"black_hole_0.svg",     {105, 105}, "Black holes",      "above " + std::to_string(Clouds::kBlackHolesAbove) + ": they slow you and drain health", 2},
        {"alien_0.svg",          {140, 96},  "Aliens",           StageBand(7)},
    };
}
// clang-format on

// Lays the list out from its top: each Add* puts one piece under the last.
class Column {
public:
    // Keeps a reference to the list, not a copy, so a Column must not outlive the list it was
    // given.
    explicit Column(const ScrollList& list) : list_(list) {}
    float top = 0.0f;

    void Heading(const std::string& text) {
        GameObject& row = AddListRow(list_, "Heading", top, 90);
        AddText(row.transform(),
                {.name = "txtHeading", .text = text, .size = {kListWidth, 80}, .fontSize = 60, .color = Palette::Coin});
        // The row's 90 and a gap of 10. The next piece starts wherever top stands, so each step
        // has to cover at least the height of its own row.
        top += 100;
    }
    void Paragraph(const std::string& text, float height) {
        // The height is the caller's estimate and is not measured from the text: a longer text
        // needs a larger number, or it runs out of its row.
        GameObject& row = AddListRow(list_, "Paragraph", top, height);
        AddText(row.transform(), {.name = "txtParagraph",
                                  .text = text,
                                  .size = {kListWidth, height},
                                  .fontSize = MenuLooks::kBodyText,
                                  .bold = false});
        top += height + 10;
    }
    // The picture's own height sets the row's, with 20 clear below it.
    void Picture(const std::string& sprite, Vector2 size) {
        GameObject& row = AddListRow(list_, "Picture", top, size.y);
        AddImage(row.transform(), {.name = "imgPicture", .sprite = sprite, .size = size, .raycastTarget = false});
        top += size.y + 20;
    }
    // An icon at the left, a bold name and what it does beside it, on one line or two.
    void Entry(const char* sprite, Vector2 size, const std::string& name, const std::string& line, int lines = 1) {
        constexpr float kLineHeight = 46.0f;
        // Each line after the first makes the card 46 taller. One line gives a card of 120, two
        // give 166.
        const float extra = kLineHeight * static_cast<float>(lines - 1);
        const float height = 120.0f + extra;
        GameObject& row = AddListRow(list_, std::string("Entry") + name, top, height, 20);
        // Made before the icon and the texts so that it lies behind them. At 860 wide it reaches
        // 430 to each side of the row's middle.
        AddImage(row.transform(), {.name = "imgCard",
                                   .sprite = "card_record.svg",
                                   .size = {kListWidth - 40, height},
                                   .raycastTarget = false});
        // The widest icon in use, 150, spans -415 to -265: inside the card's left edge at -430 and
        // clear of the texts, which begin at -190.
        AddImage(row.transform(),
                 {.name = "imgIcon", .sprite = sprite, .pos = {-340, 0}, .size = size, .raycastTarget = false});
        // The name and its lines stand as one block in the middle of the card.
        AddText(row.transform(), {.name = "txtName",
                                  .text = name,
                                  .pos = {110, 24 + extra * 0.5f},
                                  .size = {600, 56},
                                  .fontSize = 46,
                                  .align = TextAlign::Left});
        // The name goes up by half the extra height and this box goes down by half, less 14 when
        // there is more than one line. For one line they stand at 24 and -26; for two at 47 and
        // -35, with this box 96 tall instead of 50.
        AddText(row.transform(), {.name = "txtLine",
                                  .text = line,
                                  .pos = {110, -26 - extra * 0.5f + (lines > 1 ? 14.0f : 0.0f)},
                                  .size = {600, 50 + extra},
                                  .fontSize = 36,
                                  .color = MenuLooks::kSoftText,
                                  .align = TextAlign::Left,
                                  .bold = false});
        // Moves on by 132 for a one-line card and by 178 for a two-line one.
        top += height + 12;
    }
    // The keyboard's two pairs of steering keys.
    void Keys() {
        GameObject& row = AddListRow(list_, "Keys", top, 120);
        const char* caps[] = {"\u2190", "A", "\u2192", "D"};
        // Matched to the caps by index: the left arrow and A on the left, the right arrow and D on
        // the right. The inner caps end 145 from the middle, which leaves room for the 260 wide
        // word between the pairs.
        const float xs[] = {-330, -200, 200, 330};
        for (int i = 0; i < 4; ++i) {
            AddImage(row.transform(), {.name = "imgKey",
                                       .sprite = "keycap.svg",
                                       .pos = {xs[i], 0},
                                       .size = {110, 110},
                                       .raycastTarget = false});
            AddText(row.transform(), {.name = "txtKey",
                                      .text = caps[i],
                                      .pos = {xs[i], 6},
                                      .size = {110, 90},
                                      .fontSize = 56,
                                      .color = Palette::Ink});
        }
        AddText(row.transform(), {.name = "txtKeys",
                                  .text = "keys",
                                  .size = {260, 60},
                                  .fontSize = 40,
                                  .color = MenuLooks::kSoftText,
                                  .bold = false});
        top += 140;
    }

private:
    const ScrollList& list_;
};

// The calls run in reading order, as each piece is placed where the one before it left top. The
// range loop keeps the vector that Hazards returns alive until it ends.
void BuildContent(const ScrollList& list) {
    Column c(list);
    c.top = 10;
    c.Heading("STEER");
    c.Picture("help_touch.svg", {416, 320});
    c.Paragraph("Hold the left or the right half of the screen to turn the rocket's nose that way.", 120);
    c.Keys();
    c.Paragraph("On a keyboard the arrow keys or A and D do the same; Escape pauses.", 110);
    c.Heading("BONUSES");
    for (const Bonus& b : kBonuses) c.Entry(b.sprite, b.size, b.name, b.what);
    c.top += 20;
    c.Heading("WATCH OUT");
    c.Paragraph("Every hit costs health. What flies about changes as you climb:", 110);
    for (const Hazard& h : Hazards()) c.Entry(h.sprite, h.size, h.name, h.where, h.lines);
    // Has to come after the last piece, since until now the content is only as tall as the
    // viewport. With the pieces above top ends at 2810, so the content is 2830 tall behind a 1380
    // window.
    list.SetHeight(c.top + 20);
}

// Pops in from a little smaller and a little past full size; pops out to nothing.
void AddPopAnimations(GameObject& panel, AS_Help& help) {
    // Sits on the panel, not the root, so the veil keeps its full size while the panel pops.
    auto& anim = panel.AddComponent<Animator>();
    // The closing clip's event comes at 0.2 s, the time of its last key, so the panel has shrunk
    // to nothing when AS_Help hears of it. A change to the clip's length has to move both.
    anim.clips = {
        {.name = "PopIn",
         .tracks = {{AnimProperty::Scale, {{0.0f, 0.6f}, {0.16f, 1.04f}, {0.24f, 1.0f}}}},
         .events = {}},
        {.name = "PopOut",
         .tracks = {{AnimProperty::Scale, {{0.0f, 1.0f}, {0.06f, 1.04f}, {0.2f, 0.0f}}}},
         .events = {{0.2f, "AS_Help.OnHelpAnimation_Complete"}}},
    };
    anim.defaultClip = "PopIn";
    // The first name is the trigger, the second the clip it starts; here they are the same word.
    anim.transitions["PopOut"] = "PopOut";
    // The name must match the one in the PopOut event exactly, or the closing animation ends
    // without AS_Help being told.
    anim.BindHandler("AS_Help.OnHelpAnimation_Complete", [&help] { help.OnHelpAnimation_Complete(); });
    help.animator = &anim;
}

}  // namespace

namespace HelpOverlay {

AS_Help& Build() {
    GameObject& canvas = ScreenCanvas("HelpCanvas", MenuLooks::kOverlayOrder);
    // Everything below hangs from this root, so one switch shows or hides the veil and the panel
    // together. The veil is made first and so lies behind the panel.
    GameObject& root = Stretch("pnlHelp", canvas.transform());
    auto& help = root.AddComponent<AS_Help>();
    // The veil keeps the pointer off the scene behind.
    Stretch("Veil", root.transform()).AddComponent<Image>().sprite.file = "screen_dim.svg";

    // On the 1080 x 1920 canvas this leaves 40 at each side and 80 above and below.
    GameObject& panel =
        AddPanel(root.transform(), {.name = "HelpPanel", .sprite = "panel_help.svg", .size = {1000, 1760}});
    AddPopAnimations(panel, help);
    Transform& p = panel.transform();
    AddText(p, {.name = "txtHelpTitle", .text = "HOW TO PLAY", .pos = {0, 780}, .fontSize = 76});
    // Has no label text: the cross is a separate image on the button. Its handler is the same as
    // that of the GOT IT button, so either one closes the overlay the same way.
    Button& close = AddButton(p, {.name = "btnHelpClose",
                                  .sprite = "button_square_secondary.svg",
                                  .pos = {400, 780},
                                  .size = {120, 120},
                                  .handler = "AS_Help.OnClick_HelpOut",
                                  .onClick = [&help] { help.OnClick_HelpOut(); }});
    // Catches no pointer, so a press on the cross reaches the button under it.
    AddImage(close.transform(),
             {.name = "imgClose", .sprite = "icon_close.svg", .pos = {0, 6}, .size = {70, 70}, .raycastTarget = false});
    MenuLooks::BackOnEscape(close);
    // The list is a temporary that lives until BuildContent returns, long enough for the Column
    // that refers to it.
    BuildContent(AddScrollList(p, {.name = "HelpList", .pos = {0, -10}, .size = {940, 1380}}));
    // Rows scrolled past the list's ends fade into the panel instead of stopping at a hard cut.
    AddImage(p, {.name = "imgFadeTop",
                 .sprite = "list_fade_top.svg",
                 .pos = {0, 640},
                 .size = {940, 80},
                 .raycastTarget = false});
    // Both fades lie flush with the list: centred at -10 and 1380 tall, it runs from 680 down to
    // -700, and the 80 tall strips cover 600 to 680 and -700 to -620. Moving or resizing the list
    // means moving them too. They let drags through to the rows.
    AddImage(p, {.name = "imgFadeBottom",
                 .sprite = "list_fade_bottom.svg",
                 .pos = {0, -660},
                 .size = {940, 80},
                 .raycastTarget = false});
    // Its top edge is at -715, just below the list's end at -700.
    AddButton(p, {.name = "btnHelpGotIt",
                  .label = "GOT IT",
                  .pos = {0, -780},
                  .size = {480, 130},
                  .fontSize = 60,
                  .handler = "AS_Help.OnClick_HelpOut",
                  .onClick = [&help] { help.OnClick_HelpOut(); },
                  .isDefault = true});
    // Only the root is switched off; the canvas stays active. The returned AS_Help is on this
    // inactive object, so the root has to be activated before the overlay shows.
    root.SetActive(false);
    return help;
}

}  // namespace HelpOverlay
