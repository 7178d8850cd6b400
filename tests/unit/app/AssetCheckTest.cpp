/*
 * Checks the message that reports missing game assets, where an empty string means that all is
 * present. The fixture builds a small asset folder on disk and hands the check a ready search
 * result, so the wording can be compared exactly; the last test runs the same check on the real
 * folder of the build.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/app/AssetCheck.h"

namespace fs = std::filesystem;

namespace {

class AssetCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder. It
        // is cleared before use, since an earlier run that died may have left files under a reused
        // id.
        folder_ = fs::temp_directory_path() / ("skyward-asset-check-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "sprites");
        for (const char* name : {"sprites/rocket.svg", "sprites/bird.svg", "icon.svg", "font.ttf"})
            std::ofstream(folder_ / name) << "x";
    }
    void TearDown() override { fs::remove_all(folder_); }

    engine::AssetFolderSearch Found() const { return {folder_.string(), true, {folder_.string()}}; }
    std::string Font() const { return (folder_ / "font.ttf").string(); }

    fs::path folder_;
};

TEST_F(AssetCheckTest, NamesTheFolderAndWhatIsMissing) {
    const std::string f = folder_.string();
    struct Case {
        std::vector<std::string> required;
        std::vector<std::string> fonts;
        std::string problem;
    };
    // Only the first missing file is named and the others are counted: of three required files,
    // plane.svg and coin.snd are absent, which gives "plane.svg and 1 more files". Fonts are given
    // as full paths and are reported that way.
    const std::vector<Case> cases = {
        {{"sprites/rocket.svg", "icon.svg"}, {Font()}, ""},
        {{"sprites/plane.svg"},
         {Font()},
         "the game's asset folder " + f + " is incomplete: it lacks sprites/plane.svg"},
        {{"sprites/rocket.svg", "sprites/plane.svg", "sounds/coin.snd"},
         {Font()},
         "the game's asset folder " + f + " is incomplete: it lacks sprites/plane.svg and 1 more files"},
        // A folder where a file should be is as missing as no file.
        {{"sprites"}, {Font()}, "the game's asset folder " + f + " is incomplete: it lacks sprites"},
        {{"icon.svg"},
         {f + "/none.ttf"},
         "the game's asset folder " + f + " is incomplete: it lacks " + f + "/none.ttf"},
    };
    for (const Case& c : cases) EXPECT_EQ(AssetFolderProblem(Found(), c.required, c.fonts), c.problem);
}

TEST_F(AssetCheckTest, NoFolderFoundListsEveryFolderTried) {
    const engine::AssetFolderSearch none{"/a/assets", false, {"/a/assets", "/share/skyward"}};
    EXPECT_EQ(AssetFolderProblem(none, {"icon.svg"}, {Font()}),
              "the game's assets are missing: found no asset folder in /a/assets, /share/skyward");
}

TEST(ShippedAssetFilesTest, TheBuildsAssetFolderHoldsEveryShippedFile) {
    // The list comes from the source assets; the build's copy of them must pass its own check.
    EXPECT_EQ(AssetFolderProblem(engine::FindAssetFolder(), ShippedAssetFiles(), {}), "");
    // Guards the check above, which would also pass if the shipped list were empty.
    EXPECT_NE(std::find(ShippedAssetFiles().begin(), ShippedAssetFiles().end(), "sprites/rocket.svg"),
              ShippedAssetFiles().end());
}

}  // namespace
