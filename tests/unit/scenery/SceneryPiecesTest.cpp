// The floating value text, the star follower and the safe-area fit.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "game/flight_ui/Canvas_SafeArea.h"
#include "game/scenery/FloatingText.h"
#include "game/scenery/GP_StarsControl.h"
#include "game/scenery/SpriteText.h"
#include "game/scenes/FloatingTextTemplate.h"

namespace {

using engine::GameObject;
using engine::World;

// Drives the floating value text, the star follower and the safe-area fit through the real World,
// one fixed step at a time, and reads the results from transforms, renderers and anchors. The
// World and the Screen are shared state: the fixture resets the World around each test, while the
// safe-area test sets the Screen back by itself. The helpers create a floating text, gather its
// glyph sprites and let time pass. Checks come after at least one frame where the piece works per
// frame, and straight after creation for the panel.
constexpr float kFrame = 1.0f / 60.0f;

// Runs about seconds * 60 frames, so 0.4 gives about 24. Since t adds up rounded steps, a call can
// run one frame more than the exact quotient; checks on time need a margin of a few frames.
void RunFor(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) World::RunFrame(kFrame);
}

// Looks for the address among the World's objects and never reads through target, so it can be
// asked about an object that has already been destroyed and freed.
bool IsAlive(const GameObject* target) {
    for (const auto& obj : World::Objects())
        if (obj.get() == target && !obj->isDestroyed()) return true;
    return false;
}

class SceneryPiecesTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

// The floating text as a coin shows it: placed, then given its number.
struct Floating {
    GameObject* root;
    GameObject* label;
    engine::SpriteRenderer* renderer;
};

// The value is set after Instantiate but before any frame runs, so callers must run a frame before
// they look at the glyphs. The pointers returned belong to the World and last only as long as the
// object does.
Floating ShowValue(const std::string& value) {
    GameObject& root = World::Instantiate(FloatingTextTemplate::FloatingTextPrefab(), {3.0f, 10.0f, 0.0f},
                                          engine::Quaternion::Identity());
    auto* label = root.GetComponentInChildren<engine::RichTextLabel>(true);
    EXPECT_NE(label, nullptr);
    label->text = value;
    return {&root, &label->gameObject(), label->gameObject().GetComponent<engine::SpriteRenderer>()};
}

// Takes only direct children that are active and have a renderer, in child order. The tests rely
// on that order being the reading order of the characters.
std::vector<engine::SpriteRenderer*> Glyphs(const GameObject& label) {
    std::vector<engine::SpriteRenderer*> glyphs;
    for (engine::Transform* child : label.transform().children()) {
        auto* glyph = child->gameObject().GetComponent<engine::SpriteRenderer>();
        if (glyph && child->gameObject().activeInHierarchy()) glyphs.push_back(glyph);
    }
    return glyphs;
}

TEST_F(SceneryPiecesTest, FloatingTextDrawsItsValueInThePlayerLayer) {
    Floating text = ShowValue("17");
    World::RunFrame(kFrame);
    ASSERT_NE(text.renderer, nullptr);
    EXPECT_EQ(text.renderer->sortingLayerName, "Player");
    EXPECT_EQ(text.renderer->sortingOrder, 100);

    std::vector<engine::SpriteRenderer*> glyphs = Glyphs(*text.label);
    // Two characters give three glyphs, because the row puts a plus sign before the value.
    ASSERT_EQ(glyphs.size(), 3u);
    const char* files[] = {"glyph_plus.svg", "glyph_1.svg", "glyph_7.svg"};
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(glyphs[i]->sprite.file, files[i]);
        EXPECT_EQ(glyphs[i]->sortingLayerName, "Player");
        EXPECT_EQ(glyphs[i]->sortingOrder, 100);
        EXPECT_TRUE(std::filesystem::exists(std::string(SKYWARD_TEST_DATA_DIR) + "/../assets/sprites/" + files[i]));
        // Left to right, the coin after them.
        float x = glyphs[i]->transform().localPosition().x;
        if (i > 0) {
            EXPECT_GT(x, glyphs[i - 1]->transform().localPosition().x);
        }
    }

    // The row and the coin are centred on the spot of the collected object, which the creator
    // placed 2.55 left of and 1.62 below the created object.
    const float rowLeft = glyphs.front()->transform().localPosition().x - glyphs.front()->sprite.size.x * 0.5f;
    // The coin is the label's own sprite, so its edges follow from the pivot: left at -width *
    // pivot.x, right at width * (1 - pivot.x). A coin 0.5 wide with pivot.x -1 would span 0.5 to
    // 1.0, and the row would then have to start at -1.0 for the sum to be 0.
    const float coinRight = text.renderer->sprite.size.x * (1.0f - text.renderer->sprite.pivot.x);
    EXPECT_NEAR(rowLeft + coinRight, 0.0f, 1e-4f);
    const float rowRight = glyphs.back()->transform().localPosition().x + glyphs.back()->sprite.size.x * 0.5f;
    EXPECT_LT(rowRight, -text.renderer->sprite.size.x * text.renderer->sprite.pivot.x) << "the coin after the row";
    EXPECT_FLOAT_EQ(text.label->transform().position().x, 3.0f + 2.55f);

    // A new value replaces the row; characters without a glyph are left out.
    World::Instantiate(FloatingTextTemplate::FloatingTextPrefab());  // another one does not disturb it
    text.label->GetComponent<engine::RichTextLabel>()->text = "5 x";
    World::RunFrame(kFrame);
    glyphs = Glyphs(*text.label);
    // Of "5 x" only the 5 has a glyph, which makes two with the plus sign.
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[1]->sprite.file, "glyph_5.svg");
}

TEST_F(SceneryPiecesTest, FloatingTextRisesFadesAndGoesAfterThreeSeconds) {
    Floating text = ShowValue("4");
    World::RunFrame(kFrame);
    const float startY = text.root->transform().position().y;

    RunFor(0.4f);
    EXPECT_GT(text.label->transform().position().y, startY + 1.62f + 0.5f);
    EXPECT_FLOAT_EQ(text.renderer->color.a, 1.0f) << "fully visible while it rises";

    // About 1.6 seconds in, the rise is over: the label stands at 10 + 1.62 + 1.5 = 13.12. The
    // root has not moved, so the motion belongs to the label alone.
    RunFor(1.2f);
    EXPECT_NEAR(text.label->transform().position().y, startY + 1.62f + 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(text.renderer->color.a, 0.0f);
    for (const engine::SpriteRenderer* glyph : Glyphs(*text.label)) EXPECT_FLOAT_EQ(glyph->color.a, 0.0f);
    EXPECT_FLOAT_EQ(text.root->transform().position().y, 10.0f) << "the place its creator chose stays";

    // Three seconds after its start (the first frame above), not before.
    RunFor(3.0f - 1.6f - 3 * kFrame);
    EXPECT_TRUE(IsAlive(text.root));
    // By now 24 + 72 + 81 = 177 frames have nominally passed since the first, or 2.95 seconds;
    // five more make 182, just past three seconds. The gap on both sides absorbs the rounding in
    // RunFor.
    RunFor(5 * kFrame);
    EXPECT_FALSE(IsAlive(text.root));
}

TEST_F(SceneryPiecesTest, StarFollowerTakesTheStarsPlaceInThePlane) {
    GameObject& star = GameObject::Create("Star");
    star.transform().SetPosition({2.0f, 5.0f, 7.0f});
    GameObject& follower = GameObject::Create("Follower");
    follower.transform().SetPosition({9.0f, 9.0f, 9.0f});
    follower.AddComponent<GP_StarsControl>().TransStar = &star.transform();

    World::RunFrame(kFrame);
    // The star's z is 7 and the follower's was 9, so a z of 0 can have come from neither.
    EXPECT_EQ(follower.transform().position(), (engine::Vector3{2.0f, 5.0f, 0.0f}));
    star.transform().SetPosition({-1.5f, 40.0f, -3.0f});
    World::RunFrame(kFrame);
    EXPECT_EQ(follower.transform().position(), (engine::Vector3{-1.5f, 40.0f, 0.0f}));
}

TEST_F(SceneryPiecesTest, PanelAnchorsFitTheSafeArea) {
    struct Case {
        const char* what;
        int width, height;
        engine::Rect safe;
        engine::Vector2 min, max;
    };
    // A rect is x, y, width, height in pixels, and the anchors are its edges divided by the
    // drawable size. In the last case x runs from 45 / 1125 = 0.04 to (45 + 1035) / 1125 = 0.96,
    // and y from 60 / 2000 = 0.03 to (60 + 1820) / 2000 = 0.94.
    const Case cases[] = {
        {"no notch", 1080, 1920, {0, 0, 1080, 1920}, {0, 0}, {1, 1}},
        {"100 pixels kept free at the bottom", 1125, 2000, {0, 100, 1125, 1900}, {0, 0.05f}, {1, 1}},
        {"a notch on top and rounded sides", 1125, 2000, {45, 60, 1035, 1820}, {0.04f, 0.03f}, {0.96f, 0.94f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Screen::SetDrawableSize(c.width, c.height, 1.0f);
        engine::Screen::SetSafeArea(c.safe);
        engine::RectTransform* rect = nullptr;
        // The screen must be set before this, as the fit happens at creation. Both anchors start
        // at the centre, a value no case expects, so a fit that wrote nothing would show.
        World::Instantiate({"Panel", [&](GameObject& panel) {
                                rect = &panel.AddComponent<engine::RectTransform>();
                                rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
                                panel.AddComponent<Canvas_SafeArea>();
                            }});
        ASSERT_NE(rect, nullptr);
        EXPECT_FLOAT_EQ(rect->anchorMin.x, c.min.x);
        EXPECT_FLOAT_EQ(rect->anchorMin.y, c.min.y);
        EXPECT_FLOAT_EQ(rect->anchorMax.x, c.max.x);
        EXPECT_FLOAT_EQ(rect->anchorMax.y, c.max.y);
        // Done once at creation: a later change of the safe area moves nothing.
        engine::Screen::SetSafeArea({0, 0, 10, 10});
        World::RunFrame(kFrame);
        EXPECT_FLOAT_EQ(rect->anchorMax.y, c.max.y);
    }
    // The Screen is static, so the usual size and safe area are put back for the tests that
    // follow.
    engine::Screen::SetDrawableSize(1080, 1920, 1.0f);
    engine::Screen::SetSafeArea({0, 0, 1080, 1920});
}

}  // namespace
