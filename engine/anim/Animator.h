#pragma once
// Named clips of keyframed property tracks on one object, transitions on named triggers,
// a clip played when the object becomes active, and events that call named handlers.
// Runs on scaled game time, after every Update of the frame.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class AnimProperty { Alpha, Scale, PositionX, PositionY, ColorR, ColorG, ColorB, RotationZ };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

struct AnimTrack {
    AnimProperty property = AnimProperty::Alpha;
    std::vector<Keyframe> keys;  // linear between keys, held past the ends
};

struct AnimEvent {
    float time = 0.0f;
    std::string handler;  // name bound with Animator::BindHandler, e.g. "AS_SceneChanger.LoadNextScene"
};

struct AnimClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;
};

class Animator : public Component {
public:
    SKY_COMPONENT(Animator)

    std::vector<AnimClip> clips;
    std::string defaultClip;  // played on activation
    // Trigger name -> clip to play when it is set.
    std::unordered_map<std::string, std::string> transitions;

    void SetTrigger(const std::string& trigger);
    void Play(const std::string& clip);
    const std::string& currentClip() const;
    float clipTime() const;
    bool isPlaying() const;
    void BindHandler(const std::string& name, std::function<void()> fn);

    void OnEnable() override;
    void AnimatorTick() override;
};

}  // namespace engine
