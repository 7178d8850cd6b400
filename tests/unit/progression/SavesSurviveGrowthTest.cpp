// Saves written by other versions of the game: a stored array shorter than this version's (an
// earlier version with fewer upgrade lines, records, goals or switches) gives what it holds and
// the rest keep their defaults; a longer one (a later version's) keeps its extra values when the
// file is written back. Neither is moved aside.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/AudioOptions.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/audio/GLB_Music.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/GLB_Records.h"
#include "game/progression/SLM_Achievements.h"
#include "game/progression/SLM_Records.h"
#include "game/progression/UpgradeLines.h"
#include "game/scenes/ServiceTemplates.h"
#include "tests/unit/progression/DataFolderTest.h"
#include "tests/unit/progression/NrbfTestStreams.h"

namespace {

using engine::World;
using namespace nrbf_test;

class SavesSurviveGrowthTest : public DataFolderTest {
protected:
    // A new launch: the profile as the bootstrap creates it, which loads the player file.
    static GLB_PlayerInfo& LaunchProfile() {
        World::Reset();
        return *World::Instantiate(ServiceTemplates::PlayerInfo().object).GetComponent<GLB_PlayerInfo>();
    }
    // A new launch of the records service, after its start-up has read both files.
    static GLB_Records& LaunchRecords() {
        World::Reset();
        GlobalsBootstrap::EnsureGlobal(Service::Records, ServiceTemplates::Records());
        World::RunFrame(0.0f);
        return *GLB_Records::instance;
    }
    // Only the file itself: nothing was moved aside.
    void ExpectOnly(const std::string& fileName) const {
        EXPECT_EQ(folder.Names(), std::vector<std::string>{fileName}) << "nothing moved aside";
    }
    std::vector<std::int32_t> Stored(const std::string& name, const std::string& member) const {
        std::optional<NrbfRecord> record = ReadFile(name);
        if (!record || !record->FindMember(member) || !record->FindMember(member)->values) return {};
        return *record->FindMember(member)->values;
    }
};

std::vector<std::int32_t> Prefix(const std::vector<std::int32_t>& all, std::size_t length) {
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length)};
}

std::array<std::int32_t, 6> RecordsOf(const GLB_Records& r) {
    return {r.MaxHightReached, r.LongestTimeAlive, r.MostEnemyDestroyed,
            r.MostDmgReceived, r.MostDmgRepaired,  r.MostBonusesCollected};
}

const char* const kAchievementMembers[] = {"statsHeight",     "statsAlive",     "statsDestroy",
                                           "statsDmgReceive", "statsDmgRepair", "statsCollectedBonnuses"};

std::array<const std::vector<bool>*, 6> FlagsOf(const GLB_Records& r) {
    return {&r.collectedHeight,     &r.collectedAlive,     &r.collectedDestroy,
            &r.collectedDmgReceive, &r.collectedDmgRepair, &r.collectedBonuses};
}

TEST_F(SavesSurviveGrowthTest, APlayerFileOfEveryShorterLengthKeepsWhatItHolds) {
    // Coins, then a level at each place that differs from a fresh profile's 1 (and fits every cap).
    std::vector<std::int32_t> full = {900};
    for (std::size_t place = 1; place <= kUpgradeLineCount; ++place) full.push_back(2 + static_cast<int>(place % 8));
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        WriteFile("/player.sav", WriteNrbf({"SLM_Player+PlayerData", {IntMember("stats", Prefix(full, length))}}));
        GLB_PlayerInfo& profile = LaunchProfile();
        EXPECT_EQ(profile.TotalCoins, length > 0 ? full[0] : 0);
        for (const UpgradeLine& line : UpgradeLines()) {
            const bool stored = line.storedAt < length;
            EXPECT_EQ(profile.*line.level, stored ? full[line.storedAt] : 1) << line.name;
            EXPECT_EQ(profile.*line.limit, line.cap) << line.name;
        }
        ExpectOnly("player.sav");
    }
}

TEST_F(SavesSurviveGrowthTest, ARecordsFileOfEveryShorterLengthKeepsWhatItHolds) {
    const std::vector<std::int32_t> full = {11, 12, 13, 14, 15, 16};
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        WriteFile("/records.sav", WriteNrbf({"SLM_Records+RecordsData", {IntMember("stats", Prefix(full, length))}}));
        const std::array<std::int32_t, 6> records = RecordsOf(LaunchRecords());
        for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i], i < length ? full[i] : 0) << i;
        ExpectOnly("records.sav");
    }
}

TEST_F(SavesSurviveGrowthTest, AnAchievementsFileWithAnyArrayShorterOrMissingKeepsWhatItHolds) {
    const std::array<std::size_t, 6> liveLengths = {9, 7, 6, 6, 5, 5};
    for (std::size_t shortened = 0; shortened < liveLengths.size(); ++shortened) {
        // Every length below the live one, and the whole array missing (an earlier version
        // without that goal category).
        for (int length = -1; length < static_cast<int>(liveLengths[shortened]); ++length) {
            SCOPED_TRACE(std::string(kAchievementMembers[shortened]) + " of length " + std::to_string(length));
            NrbfRecord record{"SLM_Achievements+AchievementsData", {}};
            for (std::size_t c = 0; c < liveLengths.size(); ++c) {
                if (c == shortened && length < 0) continue;
                const std::size_t stored = c == shortened ? static_cast<std::size_t>(length) : liveLengths[c];
                record.members.push_back(BoolMember(kAchievementMembers[c], std::vector<std::int32_t>(stored, 1)));
            }
            WriteFile("/achievements.sav", WriteNrbf(record));
            const GLB_Records& records = LaunchRecords();
            const auto flags = FlagsOf(records);
            for (std::size_t c = 0; c < flags.size(); ++c) {
                const std::size_t trueUpTo =
                    c != shortened ? liveLengths[c] : static_cast<std::size_t>(length < 0 ? 0 : length);
                std::vector<bool> expected(liveLengths[c], false);
                for (std::size_t pos = 0; pos < trueUpTo; ++pos) expected[pos] = true;
                EXPECT_EQ(*flags[c], expected) << kAchievementMembers[c];
            }
            ExpectOnly("achievements.sav");
        }
    }
}

TEST_F(SavesSurviveGrowthTest, AnOptionsFileOfEveryShorterLengthKeepsWhatItHolds) {
    for (std::size_t length = 0; length < 4; ++length) {
        SCOPED_TRACE(length);
        World::Reset();
        engine::GameObject& services = engine::GameObject::Create("_Audio");
        GLB_Music& music = services.AddComponent<GLB_Music>();
        GLB_AudioHandler& audio = services.AddComponent<GLB_AudioHandler>();
        // Every stored flag is off; the ones the file does not reach stay on.
        WriteFile("/options.sav",
                  WriteNrbf({"SLM_Options+OptionsData", {BoolMember("stats", std::vector<std::int32_t>(length, 0))}}));
        EXPECT_TRUE(AudioOptions::Load());
        EXPECT_EQ(music.IsEnabled, length < 1);
        EXPECT_EQ(audio.AudioEnabled, length < 2);
        EXPECT_EQ(audio.CanVibrate, length < 3);
        ExpectOnly("options.sav");
    }
}

TEST_F(SavesSurviveGrowthTest, ALaterVersionsLongerArraysKeepTheirExtrasWhenWrittenBack) {
    // The player file: two more lines' levels after this version's values.
    std::vector<std::int32_t> stats(1 + kUpgradeLineCount, 2);
    stats[0] = 900;
    stats.insert(stats.end(), {17, 18});
    WriteFile("/player.sav", WriteNrbf({"SLM_Player+PlayerData", {IntMember("stats", stats)}}));
    GLB_PlayerInfo& profile = LaunchProfile();
    EXPECT_EQ(profile.TotalCoins, 900);
    profile.Add_TotalCoins(100);
    profile.rocketSpeed = 3;
    profile.SavePlayer();
    stats[0] = 1000;
    stats[1] = 3;  // the speed line's place
    EXPECT_EQ(Stored("/player.sav", "stats"), stats);
    EXPECT_EQ(LaunchProfile().TotalCoins, 1000);

    // The records file: an eighth record; the achievements file: two more height goals, one
    // collected.
    WriteFile("/records.sav", WriteNrbf({"SLM_Records+RecordsData", {IntMember("stats", {1, 2, 3, 4, 5, 6, 70, 80})}}));
    NrbfRecord achievements = AchievementsRecord();
    achievements.members[0].values->insert(achievements.members[0].values->end(), {1, 0});
    WriteFile("/achievements.sav", WriteNrbf(achievements));
    GLB_Records& records = LaunchRecords();
    EXPECT_EQ(RecordsOf(records), (std::array<std::int32_t, 6>{1, 2, 3, 4, 5, 6}));
    records.MaxHightReached = 500;
    SLM_Records::SaveRecords();
    records.collectedHeight[2] = true;
    SLM_Achievements::SaveAchievements();
    EXPECT_EQ(Stored("/records.sav", "stats"), (std::vector<std::int32_t>{500, 2, 3, 4, 5, 6, 70, 80}));
    EXPECT_EQ(Stored("/achievements.sav", "statsHeight"), (std::vector<std::int32_t>{1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(Stored("/achievements.sav", "statsAlive"), *AchievementsRecord().members[1].values)
        << "as long as it was";

    // The options file: two more switches.
    World::Reset();
    engine::GameObject& services = engine::GameObject::Create("_Audio");
    services.AddComponent<GLB_Music>();
    GLB_AudioHandler& audio = services.AddComponent<GLB_AudioHandler>();
    WriteFile("/options.sav", WriteNrbf({"SLM_Options+OptionsData", {BoolMember("stats", {0, 1, 1, 0, 1, 1})}}));
    ASSERT_TRUE(AudioOptions::Load());
    audio.CanVibrate = false;
    AudioOptions::Save();
    EXPECT_EQ(Stored("/options.sav", "stats"), (std::vector<std::int32_t>{0, 1, 0, 0, 1, 1}));
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"achievements.sav", "options.sav", "player.sav", "records.sav"}));
}

}  // namespace
