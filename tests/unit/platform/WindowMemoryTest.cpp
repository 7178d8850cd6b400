// The window's remembered place: it survives the settings file, a half-written or garbled one
// reads as none, and only a place wholly on some display is used.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "../progression/TemporaryFolder.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/SettingsFile.h"
#include "engine/platform/WindowMemory.h"

using namespace engine;

namespace {

class WindowMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFiles::SetFolder(folder.path);
        SettingsFile::Reset();
    }
    void TearDown() override { SettingsFile::Reset(); }
    void Plant(const std::string& text) const { std::ofstream(folder.path + "/settings.cfg") << text; }
    TemporaryFolder folder;
};

TEST_F(WindowMemoryTest, APlaceComesBackAfterARestart) {
    EXPECT_FALSE(WindowMemory::Load());
    ASSERT_TRUE(WindowMemory::Store({{-300, 40, 540, 960}, 1, true}));
    SettingsFile::Reset();
    std::optional<WindowPlace> place = WindowMemory::Load();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->rect, (PixelRect{-300, 40, 540, 960}));
    EXPECT_EQ(place->display, 1);
    EXPECT_TRUE(place->fullscreen);
}

TEST_F(WindowMemoryTest, APlaceWithAMissingOrGarbledNumberIsNone) {
    for (const char* text : {"window.x=10\nwindow.y=10\nwindow.width=540\n",
                             "window.x=10\nwindow.y=ten\nwindow.width=540\nwindow.height=960\n",
                             "window.x=10\nwindow.y=10\nwindow.width=99999999999\nwindow.height=960\n"}) {
        SettingsFile::Reset();
        Plant(text);
        EXPECT_FALSE(WindowMemory::Load()) << text;
    }
}

TEST(WindowMemoryFits, OnlyAWindowWhollyOnOneDisplay) {
    // A 1920x1080 display with a 1280x1024 one to its left.
    const std::vector<PixelRect> displays = {{0, 0, 1920, 1080}, {-1280, 0, 1280, 1024}};
    struct Case {
        PixelRect window;
        bool fits;
    };
    const Case cases[] = {
        {{100, 100, 540, 960}, true},    {{0, 0, 1920, 1080}, true},            // exactly the display
        {{1500, 100, 540, 960}, false},                                         // off its right edge
        {{-1000, 50, 540, 960}, true},                                          // on the left display
        {{-300, 50, 540, 960}, false},                                          // across both
        {{-1280, 100, 540, 960}, false},                                        // below the shorter left one
        {{5000, 100, 540, 960}, false},                                         // where a display used to be
        {{100, 100, 99, 960}, false},                                           // too small to be meant
        {{100, 100, 540, -5}, false},    {{INT_MAX - 10, 0, 540, 960}, false},  // its far edge past what an int holds
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowMemory::Fits(c.window, displays), c.fits)
            << c.window.w << "x" << c.window.h << " at " << c.window.x << "," << c.window.y;
    EXPECT_FALSE(WindowMemory::Fits({100, 100, 540, 960}, {}));  // no display at all
}

}  // namespace
