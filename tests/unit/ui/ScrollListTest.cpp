#include <gtest/gtest.h>

#include <string>

#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using uitest::MakeButton;
using uitest::MakeCanvas;
using uitest::MakeList;
using uitest::Row;

namespace {

// A list of ten 150-unit rows in a 600-unit viewport (canvas y 660 to 1260), each row holding a
// button; the view is the full 1080 x 1920 reference size, so canvas units are pixels.
class ScrollListTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::StartUiWorld(1080, 1920);
        canvas = &MakeCanvas("canvas");
        list = &MakeList("list", *canvas, {540, 960}, {800, 600}, 10, 150);
        for (int i = 0; i < 10; ++i)
            buttons[i] = &MakeButton("button" + std::to_string(i), Row(*list, i), {400, 75}, {300, 100}, clicks[i]);
        Frames(1);
    }
    void TearDown() override { uitest::ClearUiWorld(); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            World::RunFrame(1.0f / 60.0f);
            Input::BeginFrame();
        }
    }
    static void Pointer(bool held, Vector2 canvasPoint) {
        Input::SetPointer(held, UiSystem::CanvasToView(canvasPoint));
        Frames(1);
    }
    // Row i's centre on the canvas at the list's current offset.
    float RowY(int i) const { return 1260.0f - 75.0f - 150.0f * static_cast<float>(i) + list->offset(); }

    GameObject* canvas = nullptr;
    ScrollRect* list = nullptr;
    Button* buttons[10] = {};
    int clicks[10] = {};
};

TEST_F(ScrollListTest, RowsOutsideTheViewportNeitherShowNorTakeThePointer) {
    EXPECT_FLOAT_EQ(list->MaxOffset(), 900.0f);
    EXPECT_TRUE(ScrollRect::IsInView(buttons[3]->gameObject()));
    EXPECT_FALSE(ScrollRect::IsInView(buttons[4]->gameObject()));  // 510 to 660: just below the edge
    Pointer(true, {540, RowY(4)});
    Pointer(false, {540, RowY(4)});
    EXPECT_EQ(clicks[4], 0);

    // Scrolled just far enough to show the last row whole (the end of the list, here).
    list->ScrollIntoView(buttons[9]->gameObject(), false);
    EXPECT_FLOAT_EQ(list->offset(), 900.0f);
    EXPECT_TRUE(ScrollRect::IsInView(buttons[9]->gameObject()));
    EXPECT_FALSE(ScrollRect::IsInView(buttons[0]->gameObject()));
    Pointer(true, {540, RowY(9)});
    Pointer(false, {540, RowY(9)});
    EXPECT_EQ(clicks[9], 1);
    // Showing a row that is in view already moves nothing.
    list->ScrollIntoView(buttons[8]->gameObject(), false);
    EXPECT_FLOAT_EQ(list->offset(), 900.0f);
}

TEST_F(ScrollListTest, ADragScrollsInsteadOfClickingAndAFlungListRunsOn) {
    // A tap with a small wobble is still a click.
    Pointer(true, {540, RowY(1)});
    Pointer(true, {540, RowY(1) + 10});
    Pointer(false, {540, RowY(1) + 10});
    EXPECT_EQ(clicks[1], 1);
    EXPECT_FLOAT_EQ(list->offset(), 0.0f);

    // Dragged up 200 units: the list follows the finger from where it went down, and letting go
    // over the same button does not click it.
    float y = RowY(1);
    Pointer(true, {540, y});
    for (int step = 1; step <= 4; ++step) Pointer(true, {540, y + 50.0f * static_cast<float>(step)});
    EXPECT_FLOAT_EQ(list->offset(), 200.0f);
    Pointer(false, {540, y + 200});
    EXPECT_EQ(clicks[1], 1);
    float letGo = list->offset();
    Frames(120);
    EXPECT_GT(list->offset(), letGo + 50.0f);
    EXPECT_LE(list->offset(), list->MaxOffset());
    float settled = list->offset();
    Frames(30);
    EXPECT_FLOAT_EQ(list->offset(), settled);
}

TEST_F(ScrollListTest, PulledPastAnEndTheListResistsAndSpringsBack) {
    Pointer(true, {540, RowY(0)});
    Pointer(true, {540, RowY(0) - 300});  // down, past the top
    EXPECT_NEAR(list->offset(), -105.0f, 0.01f);
    Pointer(false, {540, RowY(0)});
    Frames(60);
    EXPECT_FLOAT_EQ(list->offset(), 0.0f);
}

TEST_F(ScrollListTest, TheWheelTurnsOnlyTheListUnderThePointer) {
    Input::MovePointer(UiSystem::CanvasToView({100, 1700}));  // outside the list
    Input::AddWheel(-2.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(list->offset(), 0.0f);

    Input::MovePointer(UiSystem::CanvasToView({540, 960}));
    Input::AddWheel(-2.0f);  // towards the player: down the list, a step a notch
    Frames(60);
    EXPECT_FLOAT_EQ(list->offset(), 2.0f * list->stepSize);
    Input::AddWheel(10.0f);  // far past the top: it stops there
    Frames(60);
    EXPECT_FLOAT_EQ(list->offset(), 0.0f);
}

}  // namespace
