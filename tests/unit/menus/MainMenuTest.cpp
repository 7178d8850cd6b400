// The main menu's buttons: the three switches and what they store, the reset of all progress
// behind its confirmation, and the totals shown; and the options rewrite at every start.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../progression/TemporaryFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/audio/GLB_Music.h"
#include "game/menus/WS_MenuMain.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/GLB_Records.h"
#include "game/progression/SLM_SaveFile.h"
#include "game/scenes/ServiceTemplates.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        DataFiles::SetFolder(folder.path);
    }
    void TearDown() override { World::Reset(); }

    static Image* Icon(const char* name) { return &GameObject::Create(name).AddComponent<Image>(); }
    // The menu with its references, started and given a frame for the records to load.
    WS_MenuMain& Start() {
        WS_MenuMain& m = Build();
        World::RunFrame(0.016f);
        World::RunFrame(0.016f);
        return m;
    }
    static WS_MenuMain& Build() {
        auto& m = GameObject::Create("MenuMain").AddComponent<WS_MenuMain>();
        m._Globals = ServiceTemplates::Globals();
        m.imgMusic = Icon("music");
        m.MusicOn.file = "music_on.svg";
        m.MusicOff.file = "music_off.svg";
        m.imgSound = Icon("sound");
        m.SoundOn.file = "sound_on.svg";
        m.SoundOff.file = "sound_off.svg";
        m.imgVibration = Icon("vibration");
        m.VibrationOn.file = "vibration_on.svg";
        m.VibrationOff.file = "vibration_off.svg";
        m.imgRecords = Icon("records");
        m.bgImageReset = &GameObject::Create("bgImageReset");
        m.txtTotalCoins = &GameObject::Create("coins").AddComponent<Text>();
        m.txtBestHeight = &GameObject::Create("best").AddComponent<Text>();
        return m;
    }
    void Relaunch() {
        World::Reset();
        DataFiles::SetFolder(folder.path);
    }
    std::string PathOf(const char* name) const { return folder.path + "/" + name; }
    // Marks a file as written long ago, so a later write shows in its time.
    void Age(const char* name) const {
        fs::last_write_time(PathOf(name), fs::file_time_type::clock::now() - std::chrono::hours(24));
    }
    bool Fresh(const char* name) const {
        return fs::last_write_time(PathOf(name)) > fs::file_time_type::clock::now() - std::chrono::hours(1);
    }
    // The stored flags: music playing, effects on, vibration on.
    std::vector<bool> StoredOptions() const {
        std::optional<NrbfRecord> record = SLM_SaveFile::Read("/options.sav", "SLM_Options+OptionsData");
        if (!record) return {};
        const auto* stats = SLM_SaveFile::ArrayMember(*record, "stats", NrbfElementType::Boolean, 4);
        if (!stats) return {};
        return {(*stats)[0] != 0, (*stats)[1] != 0, (*stats)[2] != 0};
    }
    static int Clicks() { return GLB_AudioHandler::instance->_Audio->voiceCount(); }

    TemporaryFolder folder;
};

TEST_F(MainMenuTest, StoredMusicOffIsStoppedAndRewrittenAtEveryStart) {
    WS_MenuMain& first = Start();
    first.On_Music_Manage();  // off
    ASSERT_EQ(StoredOptions(), (std::vector<bool>{false, true, true}));
    Relaunch();
    Age("options.sav");
    WS_MenuMain& m = Start();
    EXPECT_FALSE(GLB_Music::instance->Music_IsPlaying());
    EXPECT_EQ(m.imgMusic->sprite.file, "music_off.svg");
    EXPECT_TRUE(Fresh("options.sav"));

    // With the music playing, coming back to the menu writes nothing.
    m.On_Music_Manage();  // on
    Age("options.sav");
    World::RegisterScene(0, "menu", [] { Build(); });
    World::LoadSceneNow(0);
    World::RunFrame(0.016f);
    EXPECT_TRUE(GLB_Music::instance->Music_IsPlaying());
    EXPECT_FALSE(Fresh("options.sav"));
}

TEST_F(MainMenuTest, TheThreeSwitchesFlipTheirIconsAndAreRemembered) {
    WS_MenuMain& m = Start();
    // Each press clicks first: turning sound off still clicks, turning it on is silent.
    int before = Clicks();
    m.On_Audio_Manage();
    EXPECT_EQ(Clicks(), before + 1);
    EXPECT_FALSE(GLB_AudioHandler::instance->AudioEnabled);
    EXPECT_EQ(m.imgSound->sprite.file, "sound_off.svg");
    m.On_Vibration_Manage();
    EXPECT_FALSE(GLB_AudioHandler::instance->CanVibrate);
    EXPECT_EQ(m.imgVibration->sprite.file, "vibration_off.svg");
    m.On_Music_Manage();
    EXPECT_EQ(m.imgMusic->sprite.file, "music_off.svg");
    EXPECT_EQ(Clicks(), before + 1) << "silent with the sound off";
    EXPECT_EQ(StoredOptions(), (std::vector<bool>{false, false, false}));

    Relaunch();
    WS_MenuMain& again = Start();
    EXPECT_FALSE(GLB_AudioHandler::instance->AudioEnabled);
    EXPECT_FALSE(GLB_AudioHandler::instance->CanVibrate);
    EXPECT_FALSE(GLB_Music::instance->Music_IsPlaying());
    EXPECT_EQ(again.imgVibration->sprite.file, "vibration_off.svg");
    again.On_Audio_Manage();
    again.On_Vibration_Manage();
    again.On_Music_Manage();
    EXPECT_EQ(StoredOptions(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(again.imgSound->sprite.file, "sound_on.svg");
    EXPECT_EQ(again.imgVibration->sprite.file, "vibration_on.svg");
    EXPECT_EQ(again.imgMusic->sprite.file, "music_on.svg");
}

TEST_F(MainMenuTest, ResetClearsProgressOnlyOnceConfirmedAndLeavesTheOptions) {
    WS_MenuMain& m = Start();
    GLB_PlayerInfo& profile = *GLB_PlayerInfo::instance;
    GLB_Records& records = *GLB_Records::instance;
    profile.TotalCoins = 900;
    profile.rocketWings = 7;
    records.MaxHightReached = 160;
    records.collectedHeight[0] = true;
    m.On_Vibration_Manage();
    Age("options.sav");

    m.On_Reset_YES();  // the confirmation is not showing
    EXPECT_EQ(profile.TotalCoins, 900);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"options.sav"});
    m.On_ResetGame();
    EXPECT_TRUE(m.bgImageReset->activeSelf());
    m.On_Reset_NO();
    EXPECT_FALSE(m.bgImageReset->activeSelf());
    EXPECT_EQ(records.MaxHightReached, 160);

    m.On_ResetGame();
    m.On_Reset_YES();
    EXPECT_FALSE(m.bgImageReset->activeSelf());
    EXPECT_EQ(profile.TotalCoins, 0);
    EXPECT_EQ(profile.rocketWings, 1);
    EXPECT_EQ(records.MaxHightReached, 0);
    EXPECT_FALSE(records.collectedHeight[0]);
    EXPECT_EQ(m.txtTotalCoins->text, "0");
    EXPECT_EQ(m.txtBestHeight->text, "0");
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"achievements.sav", "options.sav", "player.sav", "records.sav"}));
    EXPECT_FALSE(Fresh("options.sav"));

    // What a later launch finds.
    Relaunch();
    Start();
    EXPECT_EQ(GLB_PlayerInfo::instance->TotalCoins, 0);
    EXPECT_EQ(GLB_PlayerInfo::instance->rocketWings, 1);
    EXPECT_EQ(GLB_Records::instance->MaxHightReached, 0);
    EXPECT_FALSE(GLB_Records::instance->collectedHeight[0]);
    EXPECT_FALSE(GLB_AudioHandler::instance->CanVibrate);
}

TEST_F(MainMenuTest, TheCoinsAndTheBestHeightShowOnceTheRecordsAreRead) {
    WS_MenuMain& first = Start();
    GLB_PlayerInfo::instance->TotalCoins = 321;
    GLB_PlayerInfo::instance->SavePlayer();
    GLB_Records::instance->CheckNewRecords(160, 20, 0, 0, 0, 0);
    EXPECT_EQ(first.txtBestHeight->text, "0");
    Relaunch();
    WS_MenuMain& m = Start();
    EXPECT_EQ(m.txtTotalCoins->text, "321");
    // Read by the records service after the menu's own start, and shown then.
    EXPECT_EQ(m.txtBestHeight->text, "160");
    // The first start of a launch cannot tint the records button yet; the next entry does,
    // in full green (255 on the 0-to-1 scale, as the menu sets it).
    EXPECT_EQ(m.imgRecords->color.g, 1.0f);
    World::RegisterScene(0, "menu", [] { Build(); });
    World::LoadSceneNow(0);
    World::RunFrame(0.016f);
    Image* tinted = GameObject::Find("records")->GetComponent<Image>();
    EXPECT_EQ(tinted->color.r, 0.0f);
    EXPECT_EQ(tinted->color.g, 255.0f);
    EXPECT_EQ(tinted->color.b, 0.0f);
    EXPECT_EQ(tinted->color.a, 1.0f);
}

}  // namespace
