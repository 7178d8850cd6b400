// The settings file beside the saves: values survive a save and a fresh load, unknown keys are
// kept, and a file that is not ours is moved aside instead of written over.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../progression/TemporaryFolder.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/SettingsFile.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// These tests drive the settings object through real files in a temporary folder. SetUp points
// DataFiles at that folder and drops any settings left in memory, so the first Instance() call in
// a test loads whatever was planted there. A test therefore has to plant its file before that
// call. Reset followed by Instance() stands in for a restart of the game.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFiles::SetFolder(folder.path);
        SettingsFile::Reset();
    }
    void TearDown() override { SettingsFile::Reset(); }
    std::string PathOf(const std::string& name) const { return folder.path + "/" + name; }
    std::string Contents(const std::string& name) const {
        std::ifstream in(PathOf(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Plant(const std::string& name, const std::string& text) const { std::ofstream(PathOf(name)) << text; }
    TemporaryFolder folder;
};

TEST_F(SettingsFileTest, ValuesSurviveASaveAndKeepKeysThisVersionDoesNotKnow) {
    Plant("settings.cfg", "# written by a newer game\nfuture.key=kept as it was\n");
    auto& settings = SettingsFile::Instance();
    settings.SetBool("ghost.enabled", false);
    settings.SetInt("window.width", 720);
    ASSERT_TRUE(settings.Save());

    // Without this reset the values would come from memory, and the checks would pass even if Save
    // had written nothing.
    SettingsFile::Reset();
    auto& again = SettingsFile::Instance();
    // Each fallback differs from the stored value, so a lost key cannot pass as a saved one.
    EXPECT_FALSE(again.GetBool("ghost.enabled", true));
    EXPECT_EQ(again.GetInt("window.width", 0), 720);
    EXPECT_EQ(again.Get("future.key").value_or(""), "kept as it was");
    EXPECT_EQ(again.GetInt("missing", -3), -3);
}

TEST_F(SettingsFileTest, AFileThatIsNotSettingsIsMovedAsideNeverWrittenOver) {
    const std::string foreign = "\x01\x02 this is not a settings file";
    Plant("settings.cfg", foreign);
    auto& settings = SettingsFile::Instance();
    EXPECT_FALSE(settings.Get("anything"));
    // The move happens on loading, before anything is set or saved.
    EXPECT_EQ(Contents("settings.cfg.unreadable-1"), foreign);
    settings.SetBool("ghost.enabled", true);
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Contents("settings.cfg.unreadable-1"), foreign);
    EXPECT_NE(Contents("settings.cfg").find("ghost.enabled=1"), std::string::npos);
}

TEST_F(SettingsFileTest, ParseRefusesWhatCannotBeALine) {
    struct Case {
        const char* text;
        bool parses;
    } cases[] = {
        {"", true},           {"a=1\r\nb=2\n", true}, {"# only a comment", true}, {"no equals sign", false},
        {"bad key=1", false}, {"=1", false},          {"k=\x07", false},
    };
    // A carriage return before the newline is accepted, but another control character in a value,
    // a space in a key or an empty key makes the whole text fail.
    for (const auto& c : cases) EXPECT_EQ(SettingsFile::Parse(c.text).has_value(), c.parses) << c.text;
}

TEST_F(SettingsFileTest, ReadingNumbersAndSwitchesFallsBackOnNonsense) {
    auto& settings = SettingsFile::Instance();
    settings.Set("n", "12x");
    settings.Set("b", "maybe");
    // The whole value must be a number: "12x" gives the fallback 5, not 12.
    EXPECT_EQ(settings.GetInt("n", 5), 5);
    EXPECT_TRUE(settings.GetBool("b", true));
    settings.Set("bad key", "1");
    // Set drops a key that Parse would refuse, since one such line would make the saved file
    // unreadable.
    EXPECT_FALSE(settings.Get("bad key"));
}

}  // namespace

namespace {
// A nonzero result is the error the hooked call fails with; 0 lets it go ahead.
int FailEveryOpen(DataFiles::Call call, const std::string&) { return call == DataFiles::Call::Open ? EIO : 0; }
}  // namespace

TEST_F(SettingsFileTest, AFileTheSystemCannotReadIsLeftAsItIsAndNotSavedOver) {
    Plant("settings.cfg", "ghost.enabled=1\n");
    DataFiles::SetFaultHook(FailEveryOpen);
    auto& settings = SettingsFile::Instance();
    // The hook is gone before Save, so the refusal below comes from the failed load and not from a
    // failing open.
    DataFiles::SetFaultHook(nullptr);
    settings.SetBool("ghost.enabled", false);
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(Contents("settings.cfg"), "ghost.enabled=1\n");
    EXPECT_FALSE(fs::exists(PathOf("settings.cfg.unreadable-1")));
}
