// How the game view fits a window: the designed 9:16 frame as it always was, taller screens up to
// 9:21 filled whole, anything else boxed; the canvas scale and height that follow; the safe area.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

class ScreenFitTest : public ::testing::Test {
protected:
    void TearDown() override {
        Screen::SetSafeInsets({});
        Screen::SetDrawableSize(1080, 1920, 1.0f);
    }
};

TEST_F(ScreenFitTest, TallScreensAreFilledAndOthersBoxed) {
    struct Case {
        int w, h;
        PixelRect view;
        float scale, canvasHeight;
    };
    // clang-format off
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920},   1.0f,  1920.0f},   // the designed frame
        {720,  1280, {0, 0, 720, 1280},    720.0f / 1080.0f, 1920.0f},
        {1080, 2340, {0, 0, 1080, 2340},   1.0f,  2340.0f},   // 9:19.5, a phone: no bar
        {1236, 2745, {0, 0, 1236, 2745},   1236.0f / 1080.0f, 2745.0f / (1236.0f / 1080.0f)},
        {900,  2100, {0, 0, 900, 2100},    900.0f / 1080.0f, 2520.0f},  // exactly 9:21
        {1080, 2700, {0, 90, 1080, 2520},  1.0f,  2520.0f},   // taller than 9:21: boxed
        {1280, 800,  {415, 0, 450, 800},   800.0f / 1920.0f, 1920.0f},  // a wide window: 9:16 boxed
        {1000, 1000, {218, 0, 563, 1000},  1000.0f / 1920.0f, 1920.0f},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetDrawableSize(c.w, c.h, 1.0f);
        EXPECT_EQ(Screen::view(), c.view);
        EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), c.scale);
        EXPECT_NEAR(Canvas::ReferenceHeight(), c.canvasHeight, 0.01f);
        // The canvas spans the view exactly across its width or its height.
        EXPECT_NEAR(Canvas::ReferenceHeight() * Canvas::ScaleFactor(), static_cast<float>(c.view.h), 0.5f);
    }
}

TEST_F(ScreenFitTest, TheDesignedFrameKeepsItsExactScale) {
    // Screenshots and scenarios of 9:16 windows depend on these being bit for bit what they were.
    for (int w : {540, 720, 1080, 1440}) {
        Screen::SetDrawableSize(w, w * 16 / 9, 1.0f);
        EXPECT_EQ(Canvas::ScaleFactor(), static_cast<float>(w * 16 / 9) / 1920.0f) << w;
        EXPECT_EQ(Canvas::ReferenceHeight(), 1920.0f) << w;
    }
}

TEST_F(ScreenFitTest, TheSafeAreaIsTheViewLessWhatTheInsetsCoverOfIt) {
    struct Case {
        int w, h;
        SafeInsets insets;
        Rect safe;  // view pixels, origin bottom-left
    };
    // clang-format off
    const Case cases[] = {
        {1080, 2340, {},                     {0, 0, 1080, 2340}},
        {1080, 2340, {141, 102, 0, 0},       {0, 102, 1080, 2097}},       // a notch and a home bar
        {1080, 2700, {141, 102, 0, 0},       {0, 12, 1080, 2457}},        // the bars take 90 of each
        {1280, 800,  {0, 0, 500, 30},        {85, 0, 365, 800}},          // side insets reach into the view
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSafeInsets(c.insets);
        Screen::SetDrawableSize(c.w, c.h, 1.0f);
        const Rect r = Screen::safeArea();
        EXPECT_FLOAT_EQ(r.x, c.safe.x);
        EXPECT_FLOAT_EQ(r.y, c.safe.y);
        EXPECT_FLOAT_EQ(r.width, c.safe.width);
        EXPECT_FLOAT_EQ(r.height, c.safe.height);
    }
}

}  // namespace
