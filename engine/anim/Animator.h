#pragma once
// Named clips of keyframed property tracks on one object, transitions on named triggers,
// a clip played when the object becomes active, and events that call named handlers.
// Runs on scaled game time, after every Update of the frame.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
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
    float length = 0.0f;  // 0: up to the last key or event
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
    // Runs on the real clock instead of game time: a panel shown while the game is paused.
    bool unscaledTime = false;

    void SetTrigger(const std::string& trigger);
    void Play(const std::string& clip);
    // Plays the clip from `startTime` seconds into it, its pose there shown at once.
    void Play(const std::string& clip, float startTime);
    const std::string& currentClip() const;
    float clipTime() const;
    bool isPlaying() const;
    void BindHandler(const std::string& name, std::function<void()> fn);

    void OnEnable() override;
    void OnDisable() override;
    void AnimatorTick() override;
    void DumpFields(FieldWriter& w) const override;

    Animator() = default;
    ~Animator() override;

    // The clip's playing length: its length, or where its last key or event sits when that is 0.
    static float ClipLength(const AnimClip& clip);

private:
    int FindClip(const std::string& name) const;
    // Events of the clip with time in [from, to] (from excluded unless includeFrom), in time order.
    void CollectEvents(const AnimClip& clip, float length, float from, float to, bool includeFrom);
    void FireDueEvents();
    void LogOnce(const std::string& key, const char* what, const std::string& name);

    int current_ = -1;         // index into clips, -1 when idle
    std::string currentName_;  // kept apart, so the clip list can change under a playing clip
    float time_ = 0.0f;        // time within the current pass
    bool playing_ = false;
    bool passStarted_ = false;           // the first tick of a pass also fires the events at its start time
    bool pendingDefault_ = false;        // defaultClip not found on activation: retried on the first tick
    unsigned long long playSerial_ = 0;  // bumped by Play and deactivation; stale events stop firing
    std::unordered_map<std::string, std::function<void()>> handlers_;
    std::vector<std::pair<float, size_t>> dueScratch_;
    std::vector<std::string> dueEvents_;
    std::unordered_set<std::string> logged_;
    // Cleared when the animator dies, so a handler that tears down the scene is noticed.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
