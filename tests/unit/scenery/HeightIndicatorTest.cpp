// The height gauge: the top height after the record arrives, and both markers on the right edge
// of the screen at their fraction of it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiPlacement.h"
#include "game/scenery/GP_HeightIndicator.h"
#include "tests/unit/scenery/DumpedFields.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::World;

namespace {

// Builds a 1080 x 1920 screen with a camera, a rocket body and two markers, and wires them to the
// gauge by hand. Tests move the body and run a frame, or call SetMaxRecord, then read where a
// marker landed as a fraction of the screen height.
class HeightIndicatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        engine::Screen::SetDrawableSize(1080, 1920, 1.0f);
        GameObject& cam = GameObject::Create("Main Camera");
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();

        GameObject& rocket = GameObject::Create("Rocket");
        body = &rocket.AddComponent<engine::Rigidbody2D>();
        // Without gravity the body stays at the height a test gives it.
        body->SetGravityScale(0.0f);

        // The markers hang in a safe-area panel inset from the canvas, as in the scene.
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& full = canvas.AddComponent<RectTransform>();
        full.anchorMin = {0, 0};
        full.anchorMax = {1, 1};
        full.sizeDelta = {0, 0};
        GameObject& panel = GameObject::Create("Panel", &canvas.transform());
        auto& inset = panel.AddComponent<RectTransform>();
        // The panel's right edge is at 0.9 * 1080 = 972, so a marker placed by its parent's edge
        // would miss the 1080 that Fraction expects.
        inset.anchorMin = {0.05f, 0.1f};
        inset.anchorMax = {0.9f, 0.95f};
        inset.sizeDelta = {0, 0};
        record = &Marker("imgMaxRecord", panel);
        current = &Marker("imgCurrentHight", panel);

        GameObject& host = GameObject::Create("HeightIndicator");
        gauge = &host.AddComponent<GP_HeightIndicator>();
        gauge->rbPlayer = body;
        gauge->imgMaxRecord = &record->transform();
        gauge->imgCurrentHight = &current->transform();
        gauge->mainCam = camera;
    }
    void TearDown() override { World::Reset(); }

    static RectTransform& Marker(const char* name, GameObject& parent) {
        GameObject& o = GameObject::Create(name, &parent.transform());
        auto& rt = o.AddComponent<RectTransform>();
        // The marker's point is the middle of its right side, with 20 units above and below it.
        rt.pivot = {1.0f, 0.5f};
        rt.sizeDelta = {60, 40};
        return rt;
    }
    // Reads the marker's point, not its rectangle, and checks its x on the way, so a call also
    // tests the right edge.
    float Fraction(const RectTransform& marker) const {
        const Vector2 p = engine::ScreenPosition(marker);
        EXPECT_NEAR(p.x, 1080.0f, 0.01f);  // always on the right edge
        return p.y / 1920.0f;
    }

    engine::Camera* camera = nullptr;
    engine::Rigidbody2D* body = nullptr;
    RectTransform* record = nullptr;
    RectTransform* current = nullptr;
    GP_HeightIndicator* gauge = nullptr;
};

TEST_F(HeightIndicatorTest, TheRecordSetsTheTopHeightAndItsMarker) {
    struct Case {
        float record;
        float topHeight;
        float fraction;
    };
    // The expected tops fit max(top so far, record) + 40, starting from 960: records up to 960
    // give 1000, and 1500 gives 1540.
    const Case cases[] = {{0, 1000, 0}, {500, 1000, 0.5f}, {960, 1000, 0.96f}, {1500, 1540, 1500.0f / 1540.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // SetMaxRecord builds on the top it finds, so each case needs a fresh gauge; on a used
        // one, a record of 500 would give 1040 instead of 1000.
        TearDown();
        SetUp();
        gauge->SetMaxRecord(c.record);
        DumpedFields fields(*gauge);
        EXPECT_FLOAT_EQ(fields.Number("TopHeight"), c.topHeight);
        EXPECT_FLOAT_EQ(fields.Number("percentageMax"), c.fraction);
        // No frame has run since SetMaxRecord, so the call itself must place the record marker.
        EXPECT_NEAR(Fraction(*record), c.fraction, 1e-5f);
    }
    // A second call adds another 40.
    gauge->SetMaxRecord(1500);
    // The top was already 1540, more than the record, so it becomes 1540 + 40 = 1580.
    EXPECT_FLOAT_EQ(DumpedFields(*gauge).Number("TopHeight"), 1580.0f);
}

TEST_F(HeightIndicatorTest, AMarkerStaysWhollyOnTheScreenFromThePadToTheTop) {
    for (float y : {0.0f, 5.0f, 480.0f, 955.0f, 960.0f, 5000.0f}) {
        body->SetPosition({0, y});
        // A frame of zero length lets the gauge update while no time passes for the body.
        World::RunFrame(0.0f);
        // Around a point at height 0, a 40-high marker with its pivot at mid-height would hang 20
        // below the screen. The rectangle must stay inside while the point, checked last, still
        // sits exactly on the height.
        const engine::UiRect r = engine::UiFrame::Of(current->gameObject()).CanvasRect();
        EXPECT_GE(r.y, -0.01f) << y;
        EXPECT_LE(r.y + r.height, 1920.01f) << y;
        EXPECT_NEAR(Fraction(*current), std::min(y, 960.0f) / 960.0f, 1e-5f) << y << ": its point is on its height";
    }
}

TEST_F(HeightIndicatorTest, TheCurrentMarkerIsCappedAtTheTopButNotAtTheBottom) {
    struct Case {
        float y;
        float fraction;
    };
    // Before the record arrives the gauge reads up to 960.
    for (const Case& c : {Case{480, 0.5f}, Case{960, 1}, Case{5000, 1}, Case{-96, -0.1f}}) {
        // 480 of 960 reads 0.5 and 5000 is held at 1, but -96 reads -0.1, since low values are not
        // clamped.
        body->SetPosition({0, c.y});
        World::RunFrame(0.0f);
        EXPECT_NEAR(Fraction(*current), c.fraction, 1e-5f) << c.y;
    }
    // The top is now 1540, so 770 is exactly half; against the earlier 960 it would read about
    // 0.8.
    gauge->SetMaxRecord(1500);
    body->SetPosition({0, 770});
    World::RunFrame(0.0f);
    EXPECT_NEAR(Fraction(*current), 0.5f, 1e-5f);
}

}  // namespace
