/*
 * The named calls below each choose one clip and hand it to PlayAudio, which drops the request
 * when the switch is off or when the source or the clip is null, so callers need no checks of
 * their own. The component takes the shared instance slot in Awake and gives it up in OnDestroy.
 */
#pragma once
// Every short sound effect of the game plays through this service's one shared source, and only
// while the sound switch is on. It also holds the vibration switch.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/core/GlobalService.h"

class GLB_AudioHandler : public engine::Component, public GlobalService<GLB_AudioHandler> {
public:
    SKY_COMPONENT(GLB_AudioHandler)

    bool AudioEnabled = true;
    engine::AudioSource* _Audio = nullptr;
    engine::AudioClip* UIClick_1 = nullptr;
    engine::AudioClip* UIClick_2 = nullptr;
    engine::AudioClip* Rocket_Explosion = nullptr;
    engine::AudioClip* Bonus_Coin = nullptr;
    engine::AudioClip* Bonus_Fuel = nullptr;
    engine::AudioClip* Bonus_Repair = nullptr;
    engine::AudioClip* Explosions_01 = nullptr;
    engine::AudioClip* Explosions_02 = nullptr;
    engine::AudioClip* Explosions_03 = nullptr;
    engine::AudioClip* AdFinished = nullptr;
    // Stored here for others to read; PlayAudio does not look at it.
    bool CanVibrate = true;

    void Awake() override;
    void OnDestroy() override;

    void PlayAudio(engine::AudioClip* clip);
    // Sounds the same clip as Audio_UI_2.
    void Audio_BtnClick() { PlayAudio(UIClick_2); }
    void Audio_UI_1() { PlayAudio(UIClick_1); }
    void Audio_UI_2() { PlayAudio(UIClick_2); }
    void Audio_Coin() { PlayAudio(Bonus_Coin); }
    void Audio_Fuel() { PlayAudio(Bonus_Fuel); }
    void Audio_Repair() { PlayAudio(Bonus_Repair); }
    void RocketExplosion() { PlayAudio(Rocket_Explosion); }
    void Explosion_01() { PlayAudio(Explosions_01); }
    void Explosion_02() { PlayAudio(Explosions_02); }
    void Explosion_03() { PlayAudio(Explosions_03); }
    void Audio_AdFinished() { PlayAudio(AdFinished); }
    bool IsEnabled() const { return AudioEnabled; }
    // Changes the switch in memory only: it reaches the options file with the next
    // AudioOptions::Save.
    void SetEnabled(bool enabled) { AudioEnabled = enabled; }
    // Writes the whole options file at once, music flag included.
    void SetCanVibrate(bool can);

    void DumpFields(engine::FieldWriter& out) const override;
};
