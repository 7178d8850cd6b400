#include "game/scenes/ServiceTemplates.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/ads/GLB_AdManager.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/audio/GLB_Music.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/GLB_Records.h"

using GlobalsBootstrap::ServiceOf;
using GlobalsBootstrap::ServiceTemplate;

namespace ServiceTemplates {

namespace {
// Quiet under the effects; the track does not start by itself (the main menu starts it).
constexpr float kMusicVolume = 0.2f;
// A little headroom, so a few effects at once stay clear of the mixer's limit.
constexpr float kEffectsVolume = 0.8f;
}  // namespace

// The profile sets every value itself when it registers (defaults, then the player file).
ServiceTemplate PlayerInfo() {
    return ServiceOf<GLB_PlayerInfo>(
        {"_PlayerInfo", [](engine::GameObject& obj) { obj.AddComponent<GLB_PlayerInfo>(); }});
}

ServiceTemplate Music() {
    return ServiceOf<GLB_Music>({"_Music", [](engine::GameObject& obj) {
                                     // The source comes first so the service finds it when it wakes.
                                     auto& source = obj.AddComponent<engine::AudioSource>();
                                     source.clip = engine::AudioLibrary::Get("music");
                                     source.loop = true;
                                     source.playOnAwake = false;
                                     source.volume = kMusicVolume;
                                     obj.AddComponent<GLB_Music>();
                                 }});
}

ServiceTemplate Audio() {
    return ServiceOf<GLB_AudioHandler>({"_Audio", [](engine::GameObject& obj) {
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
                                        }});
}

// The records service registers when created and reads its files at its start.
ServiceTemplate Records() {
    return ServiceOf<GLB_Records>({"_Records", [](engine::GameObject& obj) { obj.AddComponent<GLB_Records>(); }});
}

// The ad service starts the ads SDK when it registers; only the main menu creates it.
ServiceTemplate AdManager() {
    return ServiceOf<GLB_AdManager>({"_AdManager", [](engine::GameObject& obj) { obj.AddComponent<GLB_AdManager>(); }});
}

std::vector<ServiceTemplate> Globals() {
    std::vector<ServiceTemplate> globals(GlobalsBootstrap::kCount);
    globals[GlobalsBootstrap::IndexOf(Service::PlayerInfo)] = PlayerInfo();
    globals[GlobalsBootstrap::IndexOf(Service::Music)] = Music();
    globals[GlobalsBootstrap::IndexOf(Service::Audio)] = Audio();
    globals[GlobalsBootstrap::IndexOf(Service::Records)] = Records();
    globals[GlobalsBootstrap::IndexOf(Service::AdManager)] = AdManager();
    return globals;
}

}  // namespace ServiceTemplates
