// The two audio services as the game builds them from their templates: the music and its
// options-file writes, the effects switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../progression/TemporaryFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "game/audio/AudioOptions.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/audio/GLB_Music.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/progression/SLM_Options.h"
#include "game/progression/SLM_SaveFile.h"
#include "game/scenes/ServiceTemplates.h"

using namespace engine;

namespace {

class AudioServicesTest : public ::testing::Test {
protected:
    // The data folder is redirected before the services are created, so whatever they read or
    // write stays in the temporary folder. A failed ASSERT here keeps the test body from running,
    // so tests can use the pointers without checking them.
    void SetUp() override {
        World::Reset();
        DataFiles::SetFolder(folder.path);
        GlobalsBootstrap::EnsureGlobal(Service::Music, ServiceTemplates::Music());
        GlobalsBootstrap::EnsureGlobal(Service::Audio, ServiceTemplates::Audio());
        music = GLB_Music::instance;
        audio = GLB_AudioHandler::instance;
        ASSERT_NE(music, nullptr);
        ASSERT_NE(audio, nullptr);
        musicSource = music->gameObject().GetComponent<AudioSource>();
        ASSERT_NE(musicSource, nullptr);
    }
    // The world goes first, so the services are gone before the data folder is unset.
    void TearDown() override {
        World::Reset();
        DataFiles::SetFolder("");
    }

    bool OptionsWritten() const { return std::filesystem::exists(folder.path + "/options.sav"); }
    // Deleting the file turns its existence into a signal: if it is there again later, a step in
    // between wrote it.
    void ForgetOptions() const { std::filesystem::remove(folder.path + "/options.sav"); }
    // The four stored flags: music playing, effects on, vibration on, spare.
    std::vector<bool> StoredFlags() const {
        // Reads the file back through the game's own save code. A missing file or array yields an
        // empty vector, which can never equal the four flags a test expects, so the comparison
        // fails instead of reading a null pointer.
        std::optional<NrbfRecord> record = SLM_SaveFile::Read("/options.sav", "SLM_Options+OptionsData");
        if (!record) return {};
        const auto* stats = SLM_SaveFile::ArrayMember(*record, "stats", NrbfElementType::Boolean, 4);
        if (!stats) return {};
        return {(*stats)[0] != 0, (*stats)[1] != 0, (*stats)[2] != 0, (*stats)[3] != 0};
    }

    TemporaryFolder folder;
    // Borrowed pointers: the objects belong to the world and end with World::Reset, so they are
    // fetched anew for each test.
    GLB_Music* music = nullptr;
    GLB_AudioHandler* audio = nullptr;
    AudioSource* musicSource = nullptr;
};

}  // namespace

TEST_F(AudioServicesTest, TemplatesGiveTheServicesTheirSourcesAndSounds) {
    EXPECT_EQ(music->gameObject().name(), "_Music");
    EXPECT_EQ(audio->gameObject().name(), "_Audio");
    ASSERT_NE(musicSource->clip, nullptr);
    EXPECT_EQ(musicSource->clip->name, "music");
    EXPECT_TRUE(musicSource->loop);
    EXPECT_GT(musicSource->volume, 0.0f);
    EXPECT_LE(musicSource->volume, 0.3f) << "the music sits quietly under the effects";
    EXPECT_FALSE(music->Music_IsPlaying()) << "the main menu starts the music, not the service";
    EXPECT_FALSE(OptionsWritten()) << "no file is written when a service is created";

    ASSERT_NE(audio->_Audio, nullptr);
    // Compares addresses, so the effects source must sit on the service's own object and not on
    // another with the same name.
    EXPECT_EQ(&audio->_Audio->gameObject(), &audio->gameObject());
    EXPECT_FALSE(audio->_Audio->isPlaying());
    std::set<std::string> names;
    for (AudioClip* clip :
         {audio->UIClick_1, audio->UIClick_2, audio->Rocket_Explosion, audio->Bonus_Coin, audio->Bonus_Fuel,
          audio->Bonus_Repair, audio->Explosions_01, audio->Explosions_02, audio->Explosions_03, audio->AdFinished}) {
        ASSERT_NE(clip, nullptr);
        names.insert(clip->name);
    }
    // The set drops repeated names, so two fields sharing one sound would leave only 9.
    EXPECT_EQ(names.size(), 10u) << "each field has its own sound";
    EXPECT_TRUE(audio->IsEnabled());
    EXPECT_TRUE(audio->CanVibrate);
}

TEST_F(AudioServicesTest, TheBootstrapSeesTheRegisteredServicesAndMakesNoSecond) {
    EXPECT_TRUE(GlobalsBootstrap::IsRegistered(Service::Music, ServiceTemplates::Music()));
    EXPECT_TRUE(GlobalsBootstrap::IsRegistered(Service::Audio, ServiceTemplates::Audio()));
    GlobalsBootstrap::EnsureGlobals(ServiceTemplates::Globals(), Service::Audio);
    // A duplicate made by hand removes itself and leaves the registered one in place.
    World::Instantiate(ServiceTemplates::Music().object);
    // The frame gives the copy its chance to notice the registered service and remove itself. The
    // count then skips objects marked as destroyed, which the world's list may still hold.
    World::RunFrame(0.0f);
    int musicObjects = 0;
    for (const auto& o : World::Objects())
        if (!o->isDestroyed() && o->GetComponent<GLB_Music>()) ++musicObjects;
    EXPECT_EQ(musicObjects, 1);
    EXPECT_EQ(GLB_Music::instance, music);
}

TEST_F(AudioServicesTest, MusicWritesTheOptionsFileOnlyWhenItReallyStartsOrStops) {
    // The clock is set by hand so that the play position is known: started at 0 and read at 5, the
    // track stands at 5 seconds, while a restart would put it back at 0.
    Time::time = 0.0f;
    music->Music_OnPlay();
    EXPECT_TRUE(music->Music_IsPlaying());
    EXPECT_EQ(StoredFlags(), (std::vector<bool>{true, true, true, false}));

    ForgetOptions();
    Time::time = 5.0f;
    music->Music_OnPlay();  // already playing: nothing at all
    EXPECT_TRUE(music->Music_IsPlaying());
    EXPECT_FLOAT_EQ(musicSource->time(), 5.0f) << "the track was started over";
    EXPECT_FALSE(OptionsWritten());

    music->Music_OnStop();
    EXPECT_FALSE(music->Music_IsPlaying());
    EXPECT_EQ(StoredFlags(), (std::vector<bool>{false, true, true, false}));

    ForgetOptions();
    music->Music_OnStop();  // stopped already: written all the same
    EXPECT_EQ(StoredFlags(), (std::vector<bool>{false, true, true, false}));

    // Pause and resume are not stored; the flag is whether the music plays at the moment of writing.
    music->Music_OnPlay();
    ForgetOptions();
    music->Music_OnPause();
    EXPECT_FALSE(music->Music_IsPlaying());
    music->Music_OnUnPause();
    EXPECT_TRUE(music->Music_IsPlaying());
    EXPECT_FALSE(OptionsWritten());
    music->Music_OnPause();
    // Changing the vibration setting writes all the flags, not just its own. As the music is
    // paused at that moment, its flag is stored as false along with the vibration flag.
    audio->SetCanVibrate(false);
    EXPECT_EQ(StoredFlags(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(AudioServicesTest, PlayingFromPauseStartsAndWrites) {
    music->Music_OnPlay();
    music->Music_OnPause();
    ForgetOptions();
    // Paused music does not count as playing, so this call is not ignored as a repeated play would
    // be: it starts the music and writes the file.
    music->Music_OnPlay();
    EXPECT_TRUE(music->Music_IsPlaying());
    EXPECT_EQ(StoredFlags(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(AudioServicesTest, TheStoredMusicFlagBecomesThePreferenceOnLoad) {
    music->Music_OnStop();
    audio->SetEnabled(false);
    // The file still dates from Music_OnStop, so the effects flag reads true although the switch
    // is now off. The next call stores it, because the vibration setter writes the current state
    // of every flag.
    EXPECT_EQ(StoredFlags(), (std::vector<bool>{false, true, true, false})) << "SetEnabled writes nothing";
    audio->SetCanVibrate(false);
    // Memory is set to the opposite of the file, so the false values after the load can only have
    // come from it. CanVibrate is assigned directly because its setter would write the file and
    // overwrite the values under test.
    music->IsEnabled = true;
    audio->SetEnabled(true);
    audio->CanVibrate = true;
    ASSERT_TRUE(AudioOptions::Load());
    EXPECT_FALSE(music->IsEnabled);
    EXPECT_FALSE(audio->IsEnabled());
    EXPECT_FALSE(audio->CanVibrate);
    EXPECT_FALSE(music->Music_IsPlaying()) << "loading starts no music";
}

TEST_F(AudioServicesTest, VolumeOperationsSetTheLevelAndWriteNothing) {
    for (float before : {0.0f, 0.2f, 0.73f, 1.0f}) {
        music->AudioLevel(before);
        EXPECT_EQ(musicSource->volume, before);
        music->AudioLevel_Pause();
        EXPECT_EQ(musicSource->volume, 0.0f);
        music->AudioLevel_UnPause();
        // Unpausing sets a fixed level and does not bring back the earlier one: 0.73 goes to 0 and
        // then to 0.05, and even a start at 0 ends at 0.05.
        EXPECT_EQ(musicSource->volume, 0.05f) << "from " << before;
    }
    music->Music_OnPlay();
    // Starting the music has just written the file, so it is removed to let the last check speak
    // for the level change alone.
    ForgetOptions();
    music->AudioLevel_Pause();
    EXPECT_TRUE(music->Music_IsPlaying()) << "a silent level is still playing";
    EXPECT_FALSE(OptionsWritten());
}

TEST_F(AudioServicesTest, TheSoundSwitchSilencesEveryEffectButNotTheMusic) {
    AudioSource& shared = *audio->_Audio;
    music->Music_OnPlay();
    audio->SetEnabled(false);
    // Lambdas rather than member pointers: g++'s vptr sanitizer misreads calls through the latter.
    GLB_AudioHandler* a = audio;
    // Eleven calls for ten clips, as the general button click is a call of its own beside the two
    // UI sounds.
    const std::vector<std::function<void()>> effects = {
        [a] { a->Audio_BtnClick(); },  [a] { a->Audio_UI_1(); },      [a] { a->Audio_UI_2(); },
        [a] { a->Audio_Coin(); },      [a] { a->Audio_Fuel(); },      [a] { a->Audio_Repair(); },
        [a] { a->RocketExplosion(); }, [a] { a->Explosion_01(); },    [a] { a->Explosion_02(); },
        [a] { a->Explosion_03(); },    [a] { a->Audio_AdFinished(); }};
    for (const auto& effect : effects) effect();
    // The direct way in must obey the switch too, not only the named effects.
    audio->PlayAudio(audio->AdFinished);
    EXPECT_EQ(shared.voiceCount(), 0);
    EXPECT_TRUE(music->Music_IsPlaying());

    // Switched on, each one sounds, and those started together overlap.
    audio->SetEnabled(true);
    Time::time = 1.0f;
    // The clock stands still while all eleven start, so none can run out before the count, and a
    // source that cut off its previous sound would show fewer voices.
    for (const auto& effect : effects) effect();
    EXPECT_EQ(shared.voiceCount(), static_cast<int>(effects.size()));
    // Turning the switch off does not cut what is already playing.
    audio->SetEnabled(false);
    EXPECT_TRUE(shared.isPlaying());
    audio->Audio_Coin();
    // The coin asked for after switching off adds no voice, so the count stays at eleven.
    EXPECT_EQ(shared.voiceCount(), static_cast<int>(effects.size()));
}
