// A save file that exists but cannot be used is never written over: it is moved aside to a
// numbered copy beside it, with its bytes as they were, and the game goes on with the values it
// has. What the next save writes is a new file beside the kept copy.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "game/audio/AudioOptions.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/audio/GLB_Music.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/GLB_Records.h"
#include "game/progression/NrbfStream.h"
#include "game/progression/SLM_Achievements.h"
#include "game/progression/SLM_Options.h"
#include "game/progression/SLM_Records.h"
#include "game/scenes/ServiceTemplates.h"
#include "tests/unit/progression/DataFolderTest.h"
#include "tests/unit/progression/NrbfTestStreams.h"

namespace {

using engine::DataFiles;
using engine::World;
using namespace nrbf_test;

// Counts the lines the game logs while it lives.
class LogLines {
public:
    LogLines() {
        SDL_LogGetOutputFunction(&previous_, &previousData_);
        SDL_LogSetOutputFunction(&Count, this);
    }
    ~LogLines() { SDL_LogSetOutputFunction(previous_, previousData_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> lines;

private:
    static void Count(void* self, int, SDL_LogPriority, const char* message) {
        static_cast<LogLines*>(self)->lines.emplace_back(message);
    }
    SDL_LogOutputFunction previous_ = nullptr;
    void* previousData_ = nullptr;
};

class UnreadableSaveFilesTest : public DataFolderTest {
protected:
    // A new launch: the profile created as the bootstrap creates it, which loads the player file.
    static GLB_PlayerInfo& LaunchProfile() {
        World::Reset();
        return *World::Instantiate(ServiceTemplates::PlayerInfo().object).GetComponent<GLB_PlayerInfo>();
    }
};

// A profile worth keeping: 5,000 coins and upgrades bought.
std::vector<std::int32_t> kStats = {5000, 7, 3, 4, 6, 5, 2, 3, 4, 2, 2};

std::vector<std::uint8_t> Changed(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

TEST_F(UnreadableSaveFilesTest, ADamagedPlayerFileIsKeptBesideTheNextSave) {
    const std::vector<std::uint8_t> good = WriteNrbf({"SLM_Player+PlayerData", {IntMember("stats", kStats)}});
    std::vector<std::uint8_t> trailing = good;
    trailing.push_back(0);
    const std::string className = "SLM_Player+PlayerData";
    const auto classNameAt = static_cast<std::size_t>(
        std::search(good.begin(), good.end(), className.begin(), className.end()) - good.begin());
    struct Row {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool readable;
    };
    // clang-format off
    const Row rows[] = {
        {"truncated", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}, false},
        {"one byte of the class name changed", Changed(good, classNameAt + 3, 'X'), false},
        {"a trailing zero byte (read as .NET reads it)", trailing, true},
        {"a foreign class", WriteNrbf({"SLM_Records+RecordsData", {IntMember("stats", kStats)}}), false},
        {"empty", {}, false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (const std::string& name : folder.Names()) std::filesystem::remove_all(PathOf("/" + name));
        WriteFile("/player.sav", row.bytes);

        LogLines log;
        GLB_PlayerInfo& profile = LaunchProfile();
        EXPECT_EQ(profile.TotalCoins, row.readable ? 5000 : 0);
        EXPECT_EQ(profile.rocketSpeed, row.readable ? 7 : 1);
        EXPECT_EQ(log.lines.size(), row.readable ? 0u : 1u) << "one line says what became of the file";

        // The end of a flight credits coins and saves.
        profile.Add_TotalCoins(57);
        profile.SavePlayer();
        EXPECT_EQ(LaunchProfile().TotalCoins, (row.readable ? 5000 : 0) + 57);
        if (row.readable) {
            EXPECT_EQ(folder.Names(), (std::vector<std::string>{"player.sav"}));
        } else {
            EXPECT_EQ(folder.Names(), (std::vector<std::string>{"player.sav", "player.sav.unreadable-1"}));
            EXPECT_EQ(Bytes("/player.sav.unreadable-1"), row.bytes) << "the original bytes, beside the new file";
        }
    }
}

TEST_F(UnreadableSaveFilesTest, EveryFileIsKeptAndALaterCopyNeverReplacesAnEarlierOne) {
    GlobalsBootstrap::EnsureGlobal(Service::Music, ServiceTemplates::Music());
    GlobalsBootstrap::EnsureGlobal(Service::Audio, ServiceTemplates::Audio());
    GlobalsBootstrap::EnsureGlobal(Service::Records, ServiceTemplates::Records());
    World::RunFrame(0.0f);  // the records service starts
    struct Row {
        const char* file;
        std::function<bool()> load;
        std::function<void()> save;
    };
    const Row rows[] = {
        {"/records.sav", SLM_Records::LoadRecords, SLM_Records::SaveRecords},
        {"/achievements.sav", SLM_Achievements::LoadAchievements, SLM_Achievements::SaveAchievements},
        {"/options.sav", AudioOptions::Load, AudioOptions::Save},
    };
    const std::vector<std::uint8_t> garbled = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    const std::vector<std::uint8_t> alsoGarbled = {0x00, 0x01};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const std::string file = row.file;
        WriteFile(file, garbled);
        EXPECT_FALSE(row.load());
        row.save();
        // The next launch finds another unreadable file: it gets the next number.
        WriteFile(file, alsoGarbled);
        EXPECT_FALSE(row.load());
        EXPECT_FALSE(DataFiles::Exists(PathOf(file)));
        row.save();
        EXPECT_TRUE(row.load()) << "what the save wrote reads";
        EXPECT_EQ(Bytes(file + ".unreadable-1"), garbled);
        EXPECT_EQ(Bytes(file + ".unreadable-2"), alsoGarbled);
    }
}

TEST_F(UnreadableSaveFilesTest, AFileThatCannotBeMovedAsideIsNotSavedOver) {
    // Every name a copy could take is in use, so the unreadable file has to stay where it is.
    const std::vector<std::uint8_t> garbled = {'o', 'l', 'd', ' ', 'd', 'a', 't', 'a'};
    WriteFile("/player.sav", garbled);
    for (int n = 1; n <= 1000; ++n) WriteFile("/player.sav.unreadable-" + std::to_string(n), {});
    {
        LogLines log;
        GLB_PlayerInfo& profile = LaunchProfile();
        EXPECT_EQ(profile.TotalCoins, 0);
        EXPECT_EQ(log.lines.size(), 1u);
        profile.Add_TotalCoins(57);
        profile.SavePlayer();
        profile.SavePlayer();
        EXPECT_EQ(Bytes("/player.sav"), garbled);
        EXPECT_EQ(log.lines.size(), 3u) << "each skipped save is logged";
    }
    // Once a name is free again the file moves there and the save goes through.
    std::filesystem::remove(PathOf("/player.sav.unreadable-500"));
    GLB_PlayerInfo::instance->SavePlayer();
    EXPECT_EQ(Bytes("/player.sav.unreadable-500"), garbled);
    EXPECT_EQ(LaunchProfile().TotalCoins, 57);
}

}  // namespace
