/*
 * Starts the main menu in an empty world and checks which services appear, what the music does and
 * which icons show. BuildMenu only creates and connects the objects; the frame that follows lets
 * the menu start and bring in the services from its Globals templates. The service instances may
 * therefore be used only after StartMenu, or after a scene load and a frame. Relaunch clears the
 * world but keeps the folder, so only stored files pass from one start to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "engine/ui/Image.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/audio/GLB_Music.h"
#include "game/menus/WS_MenuMain.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/GLB_Records.h"
#include "game/scenes/ServiceTemplates.h"
#include "tests/unit/progression/TemporaryFolder.h"

using namespace engine;

namespace {

// The main menu's start as the game runs it: the services from their real templates.
class MainMenuStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        DataFiles::SetFolder(folder.path);
    }
    void TearDown() override { World::Reset(); }

    WS_MenuMain& StartMenu() {
        WS_MenuMain& menu = BuildMenu();
        World::RunFrame(0.016f);
        return menu;
    }
    // Kept apart from StartMenu because it also serves as a scene's builder, where the world runs
    // the frames itself.
    WS_MenuMain& BuildMenu() {
        GameObject& icons = GameObject::Create("Icons");
        musicIcon = &icons.AddComponent<Image>();
        GameObject& sound = GameObject::Create("Sound");
        soundIcon = &sound.AddComponent<Image>();
        auto& menu = GameObject::Create("MenuMain").AddComponent<WS_MenuMain>();
        // Must be in place before the first frame, in which the menu uses it to create the
        // services.
        menu._Globals = ServiceTemplates::Globals();
        menu.imgMusic = musicIcon;
        menu.MusicOn.file = "music_on.svg";
        menu.MusicOff.file = "music_off.svg";
        menu.imgSound = soundIcon;
        menu.SoundOn.file = "sound_on.svg";
        menu.SoundOff.file = "sound_off.svg";
        return menu;
    }
    // What a later launch finds: the same data folder, nothing else.
    void Relaunch() {
        World::Reset();
        DataFiles::SetFolder(folder.path);
    }

    TemporaryFolder folder;
    // Each BuildMenu points these at the newest menu's icons, so after a relaunch they show the
    // second start's result.
    Image* musicIcon = nullptr;
    Image* soundIcon = nullptr;
};

TEST_F(MainMenuStartTest, AFreshInstallGetsEveryServiceAndStartsTheMusic) {
    StartMenu();
    EXPECT_NE(GLB_PlayerInfo::instance, nullptr);
    EXPECT_NE(GLB_Music::instance, nullptr);
    EXPECT_NE(GLB_AudioHandler::instance, nullptr);
    EXPECT_NE(GLB_Records::instance, nullptr);
    // Stops the test here if there is no music service, since the next line dereferences it.
    ASSERT_NE(GLB_Music::instance, nullptr);
    EXPECT_TRUE(GLB_Music::instance->Music_IsPlaying());
    EXPECT_EQ(musicIcon->sprite.file, "music_on.svg");
    EXPECT_EQ(soundIcon->sprite.file, "sound_on.svg");
    // Starting the music from silence wrote the options file.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"options.sav"});
}

TEST_F(MainMenuStartTest, StoredOptionsWithTheMusicOffKeepItStopped) {
    StartMenu();
    // Set before the music is stopped, because that call writes both flags; in the other order the
    // file would keep the sound on.
    GLB_AudioHandler::instance->AudioEnabled = false;
    GLB_Music::instance->Music_OnStop();  // writes the options: music off, sound off
    Relaunch();
    StartMenu();
    EXPECT_FALSE(GLB_Music::instance->IsEnabled);
    EXPECT_FALSE(GLB_Music::instance->Music_IsPlaying());
    EXPECT_FALSE(GLB_AudioHandler::instance->AudioEnabled);
    EXPECT_EQ(musicIcon->sprite.file, "music_off.svg");
    EXPECT_EQ(soundIcon->sprite.file, "sound_off.svg");
}

TEST_F(MainMenuStartTest, ReturningToTheMenuKeepsTheServicesAndTheMusic) {
    // The builder captures the fixture, so this scene may be loaded only while the test is alive.
    World::RegisterScene(0, "menu", [this] { BuildMenu(); });
    World::RegisterScene(1, "other", [] {});
    World::LoadSceneNow(0);
    World::RunFrame(0.016f);
    GLB_PlayerInfo* profile = GLB_PlayerInfo::instance;
    GLB_Music* music = GLB_Music::instance;
    World::LoadScene(1);
    World::RunFrame(0.016f);
    World::LoadScene(0);
    World::RunFrame(0.016f);
    // Leaves the rebuilt menu a whole frame to start after the scene change.
    World::RunFrame(0.016f);
    EXPECT_EQ(GLB_PlayerInfo::instance, profile);
    EXPECT_EQ(GLB_Music::instance, music);
    EXPECT_TRUE(music->Music_IsPlaying());
    int profiles = 0;
    // The instance pointer alone would not reveal a second live profile. Destroyed objects can
    // still be in the list, so they are not counted.
    for (auto& o : World::Objects()) profiles += !o->isDestroyed() && o->GetComponent<GLB_PlayerInfo>() != nullptr;
    EXPECT_EQ(profiles, 1);
}

}  // namespace
