/*
 * Checks where elements land on the canvas, given their anchors, pivot, offset, size and scale.
 * The tests build a small hierarchy, set the layout fields directly and read the resulting
 * rectangle at once, with no frame run in between. Rectangles are in canvas units with x and y at
 * the lower left corner, and the expected numbers rely on a canvas of 1080 x 1920. A child is laid
 * out in its parent's unscaled box, and the scales of its ancestors are applied on top.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

using namespace engine;

namespace {

class UiLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

// The fields are compared one by one, so a failure names the one that is off.
void ExpectRect(const UiRect& r, UiRect e) {
    EXPECT_FLOAT_EQ(r.x, e.x);
    EXPECT_FLOAT_EQ(r.y, e.y);
    EXPECT_FLOAT_EQ(r.width, e.width);
    EXPECT_FLOAT_EQ(r.height, e.height);
}

// The size is sizeDelta plus the anchors' span of the parent, and the pivot sits at its share of
// that span plus the position. For the top bar the size is 1080 + 0 by 0 + 200 and the pivot is at
// (540, 1920 - 50), so the bar's top is at 1870 and its bottom at 1670. Scale then acts about the
// pivot: mirroring 100 units leftwards from x = 540 gives x = 440, with the width still positive.
TEST_F(UiLayoutTest, AnchorsPivotSizeAndScalePlaceAnElementOnTheCanvas) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Vector3 scale;
        UiRect expected;
    };
    // clang-format off
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {1, 1, 1}, {440, 910, 200, 100}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {1, 1, 1}, {10, 20, 100, 50}},
        {"top-right corner, pulled in", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1, 1, 1}, {970, 1850, 100, 50}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {1, 1, 1}, {20, 20, 1040, 1880}},
        {"top bar, stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {0, 200}, {1, 1, 1}, {0, 1670, 1080, 200}},
        {"stretched and shifted", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {30, 40}, {0, 0}, {1, 1, 1}, {30, 40, 1080, 960}},
        {"scaled about a left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {100, 100}, {2, 2, 1}, {540, 860, 200, 200}},
        {"mirrored about a left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {100, 100}, {-1, 1, 1}, {440, 910, 100, 100}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a canvas of its own, so no element from an earlier case is left in the
        // world.
        World::Reset();
        GameObject& canvas = uitest::MakeCanvas("canvas");
        GameObject& o = GameObject::Create("element", &canvas.transform());
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.size;
        o.transform().SetLocalScale(c.scale);
        ExpectRect(rt.WorldRect(), c.expected);
    }
}

TEST_F(UiLayoutTest, ScalesCompoundDownTheHierarchy) {
    GameObject& canvas = uitest::MakeCanvas("canvas");
    // A 400 x 400 panel with its pivot at (100, 100), shrunk to half about that pivot.
    GameObject& panel = GameObject::Create("panel", &canvas.transform());
    auto& prt = panel.AddComponent<RectTransform>();
    prt.anchorMin = prt.anchorMax = prt.pivot = {0, 0};
    prt.anchoredPosition = {100, 100};
    prt.sizeDelta = {400, 400};
    panel.transform().SetLocalScale({0.5f, 0.5f, 1});

    GameObject& fill = GameObject::Create("fill", &panel.transform());
    auto& frt = fill.AddComponent<RectTransform>();
    frt.anchorMin = {0, 0};
    // The stretch covers the panel's own 400 x 400 box, and the panel's half scale then brings it
    // to the same 200 x 200 as the panel.
    frt.anchorMax = {1, 1};
    frt.sizeDelta = {0, 0};

    // 100 right of the panel's centre, 100 x 100, itself doubled.
    GameObject& badge = GameObject::Create("badge", &panel.transform());
    auto& brt = badge.AddComponent<RectTransform>();
    // Anchors and pivot keep their defaults, which centre the badge. The panel's centre is at
    // (200, 200) on the canvas and the offset of 100 is halved by the panel, so the badge is
    // centred at (250, 200). Its size is 100 * 0.5 * 2 = 100, which puts the corner at (200, 150).
    // Its own scale does not stretch the offset.
    brt.anchoredPosition = {100, 0};
    brt.sizeDelta = {100, 100};
    badge.transform().SetLocalScale({2, 2, 1});

    // A plain child object without a RectTransform covers its parent.
    GameObject& plain = GameObject::Create("plain", &badge.transform());

    ExpectRect(prt.WorldRect(), {100, 100, 200, 200});
    ExpectRect(frt.WorldRect(), {100, 100, 200, 200});
    ExpectRect(brt.WorldRect(), {200, 150, 100, 100});
    ExpectRect(UiFrame::Of(plain).CanvasRect(), {200, 150, 100, 100});

    // The whole panel collapsed to nothing takes everything under it along.
    panel.transform().SetLocalScale({0, 0, 1});
    // The rectangle is worked out again from the current scales. Only its size is checked, and a
    // zero factor makes that exactly zero in spite of the badge's own doubling.
    UiRect gone = brt.WorldRect();
    EXPECT_EQ(gone.width, 0.0f);
    EXPECT_EQ(gone.height, 0.0f);
}

// The inner canvas spans (440, 860) to (640, 1060), and the child takes its left half, 100 x 200.
// Had the nested canvas used the full reference size, the child would be 540 x 1920.
TEST_F(UiLayoutTest, ANestedCanvasLaysOutInsideItsParentsRect) {
    GameObject& canvas = uitest::MakeCanvas("canvas");
    GameObject& inner = uitest::MakeElement("inner", canvas, {540, 960}, {200, 200});
    inner.AddComponent<Canvas>();
    GameObject& child = GameObject::Create("child", &inner.transform());
    auto& rt = child.AddComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {0.5f, 1};
    rt.sizeDelta = {0, 0};
    ExpectRect(rt.WorldRect(), {440, 860, 100, 200});
}

}  // namespace
