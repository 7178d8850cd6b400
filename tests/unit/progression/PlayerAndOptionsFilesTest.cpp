// The player and options files through their managers: what a load hands out or sets, and what
// a save writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "game/audio/AudioOptions.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/audio/GLB_Music.h"
#include "game/progression/NrbfStream.h"
#include "game/progression/SLM_Options.h"
#include "game/progression/SLM_Player.h"
#include "tests/unit/progression/DataFolderTest.h"
#include "tests/unit/progression/NrbfTestStreams.h"

namespace {

using engine::DataFiles;
using engine::World;
using namespace nrbf_test;

using SaveFileManagersTest = DataFolderTest;

// Each case starts with at most one file in the folder. A load that fails must return false and
// still overwrite the caller's vector with eleven zeros, while a load that succeeds hands out the
// array at its stored length.
TEST_F(SaveFileManagersTest, PlayerLoadHandsOutWhatIsStoredOrZeros) {
    const std::vector<std::int32_t> zeros(11, 0);
    struct Case {
        const char* what;
        // Kept as bytes rather than a record, so that a case can also hold a stream no writer
        // would produce.
        std::optional<std::vector<std::uint8_t>> file;  // none: no file at all
        bool loaded;
        std::vector<std::int32_t> stats;
    };
    // 900 and -3 are there to show that loading passes numbers through without limiting them.
    std::vector<std::int32_t> stored = {900, 25, 1, 2, 3, 4, 5, 6, 7, 8, -3};
    std::vector<std::int32_t> longer = stored;
    longer.push_back(42);
    // Reused below with its last byte dropped. That byte is the end record, so all eleven values
    // are present in the truncated file and it still has to be refused.
    const std::vector<std::uint8_t> good = WriteNrbf({"SLM_Player+PlayerData", {IntMember("stats", stored)}});
    const Case cases[] = {
        {"no file", std::nullopt, false, zeros},
        {"levels stored unclamped (the profile clamps)", good, true, stored},
        {"a longer array is handed out whole", WriteNrbf({"SLM_Player+PlayerData", {IntMember("stats", longer)}}), true,
         longer},
        {"an earlier version's ten values are handed out as stored",
         WriteNrbf({"SLM_Player+PlayerData", {IntMember("stats", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}}),
         true,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"a truncated file", std::vector<std::uint8_t>(good.begin(), good.end() - 1), false, zeros},
        {"the records file's class", WriteNrbf({"SLM_Records+RecordsData", {IntMember("stats", stored)}}), false,
         zeros},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the file of the case before, since a successful load leaves it in place.
        std::filesystem::remove(folder.path + "/player.sav");
        if (c.file) WriteFile("/player.sav", *c.file);
        // Starts with values and a length that no case expects, so a load that leaves the vector
        // alone is noticed.
        std::vector<std::int32_t> stats = {5, 5};
        EXPECT_EQ(SLM_Player::LoadPlayer(stats), c.loaded);
        EXPECT_EQ(stats, c.stats);
        // A file that gave nothing is kept beside, as it was.
        const std::string aside = folder.path + "/player.sav.unreadable-1";
        // Expected only when there was a file and it was refused. With no file at all there is
        // nothing to set aside.
        EXPECT_EQ(DataFiles::Exists(aside), c.file && !c.loaded);
        if (c.file && !c.loaded) {
            std::vector<std::uint8_t> kept;
            // The last argument, 65536, is far above the size of any file written here.
            ASSERT_TRUE(DataFiles::ReadAll(aside, kept, 1 << 16));
            EXPECT_EQ(kept, *c.file);
            // Without this the copy would still be there for the next case, whose check expects
            // either none or its own bytes under the same number.
            std::filesystem::remove(aside);
        }
    }
}

TEST_F(SaveFileManagersTest, OptionsFileHoldsWhatPlaysAndTheSwitches) {
    engine::GameObject& services = engine::GameObject::Create("_Audio");
    GLB_Music& music = services.AddComponent<GLB_Music>();
    GLB_AudioHandler& audio = services.AddComponent<GLB_AudioHandler>();
    // With no file the load reports false and leaves the music switch at its default of true.
    EXPECT_FALSE(AudioOptions::Load()) << "no file yet";
    EXPECT_TRUE(music.IsEnabled);

    // The music is not playing here, so the first flag is false whatever the preference.
    audio.AudioEnabled = false;
    audio.CanVibrate = true;
    AudioOptions::Save();
    // The order is music, audio, vibration and a fourth flag saved as 0. Only vibration was on,
    // hence 0, 0, 1, 0.
    EXPECT_EQ(ReadFile("/options.sav"), (NrbfRecord{"SLM_Options+OptionsData", {BoolMember("stats", {0, 0, 1, 0})}}));

    // Set to the opposite of the saved flag, so the false found after the load must have come from
    // the file.
    audio.AudioEnabled = true;
    audio.CanVibrate = true;
    ASSERT_TRUE(AudioOptions::Load());
    // The saved flag was what was playing, not the preference, so a save without music followed by
    // a load turns the preference off.
    EXPECT_FALSE(music.IsEnabled);
    EXPECT_FALSE(audio.AudioEnabled);
    EXPECT_TRUE(audio.CanVibrate);

    // The fourth flag is ignored on reading; an earlier version's three flags set three.
    WriteFile("/options.sav", WriteNrbf({"SLM_Options+OptionsData", {BoolMember("stats", {1, 1, 0, 1})}}));
    // The fourth flag is 1 here, where a save wrote 0, and the three switches still follow the
    // first three flags.
    ASSERT_TRUE(AudioOptions::Load());
    EXPECT_TRUE(music.IsEnabled);
    EXPECT_TRUE(audio.AudioEnabled);
    EXPECT_FALSE(audio.CanVibrate);
    // Each of the three flags is the reverse of the state just loaded, so all three switches have
    // to change for the checks to hold.
    WriteFile("/options.sav", WriteNrbf({"SLM_Options+OptionsData", {BoolMember("stats", {0, 0, 1})}}));
    EXPECT_TRUE(AudioOptions::Load());
    EXPECT_FALSE(music.IsEnabled);
    EXPECT_FALSE(audio.AudioEnabled);
    EXPECT_TRUE(audio.CanVibrate);
}

}  // namespace
