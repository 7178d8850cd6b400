#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/audio/GLB_Music.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/scenes/ServiceTemplates.h"

namespace ServiceTemplates {

namespace {
constexpr int kMusicIndex = 1;
constexpr int kAudioIndex = 2;
// Quiet under the effects; the track does not start by itself (the main menu starts it).
constexpr float kMusicVolume = 0.2f;
// A little headroom, so a few effects at once stay clear of the mixer's limit.
constexpr float kEffectsVolume = 0.8f;

bool MusicRegistered() { return GLB_Music::instance != nullptr; }
bool AudioRegistered() { return GLB_AudioHandler::instance != nullptr; }
}  // namespace

engine::ObjectTemplate Music() {
    GlobalsBootstrap::SetInstanceProbe(kMusicIndex, &MusicRegistered);
    return {"_Music", [](engine::GameObject& obj) {
                // The source comes first so the service finds it when it wakes.
                auto& source = obj.AddComponent<engine::AudioSource>();
                source.clip = engine::AudioLibrary::Get("music");
                source.loop = true;
                source.playOnAwake = false;
                source.volume = kMusicVolume;
                obj.AddComponent<GLB_Music>();
            }};
}

engine::ObjectTemplate Audio() {
    GlobalsBootstrap::SetInstanceProbe(kAudioIndex, &AudioRegistered);
    return {"_Audio", [](engine::GameObject& obj) {
                auto& source = obj.AddComponent<engine::AudioSource>();
                source.loop = false;
                source.playOnAwake = false;
                source.volume = kEffectsVolume;
                auto& audio = obj.AddComponent<GLB_AudioHandler>();
                audio._Audio = &source;
                using engine::AudioLibrary;
                audio.UIClick_1 = AudioLibrary::Get("click_1");
                audio.UIClick_2 = AudioLibrary::Get("click_2");
                audio.Rocket_Explosion = AudioLibrary::Get("explosion");
                audio.Bonus_Coin = AudioLibrary::Get("coin");
                audio.Bonus_Fuel = AudioLibrary::Get("fuel");
                audio.Bonus_Repair = AudioLibrary::Get("repair");
                audio.Explosions_01 = AudioLibrary::Get("explosion_1");
                audio.Explosions_02 = AudioLibrary::Get("explosion_2");
                audio.Explosions_03 = AudioLibrary::Get("explosion_3");
                audio.AdFinished = AudioLibrary::Get("ad_finished");
            }};
}

}  // namespace ServiceTemplates
