#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A very short looping clip in one long frame: enough passes to fire its events, then jump.
constexpr int kMaxPassesPerTick = 64;
}  // namespace

Animator::~Animator() { *alive_ = false; }

float Animator::ClipLength(const AnimClip& clip) {
    if (clip.length > 0.0f) return clip.length;
    float end = 0.0f;
    for (const AnimTrack& t : clip.tracks)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    for (const AnimEvent& e : clip.events) end = std::max(end, e.time);
    return end;
}

int Animator::FindClip(const std::string& name) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::LogOnce(const std::string& key, const char* what, const std::string& name) {
    if (!logged_.insert(key).second) return;
    LogInfo("Animator on '%s': %s '%s' ignored", gameObject().name().c_str(), what, name.c_str());
}

void Animator::SetTrigger(const std::string& trigger) {
    auto it = transitions.find(trigger);
    if (it == transitions.end()) {
        LogOnce("trigger:" + trigger, "unknown trigger", trigger);
        return;
    }
    // Setting the trigger of the clip that is playing starts it again.
    Play(it->second);
}

void Animator::Play(const std::string& clip) { Play(clip, 0.0f); }

void Animator::Play(const std::string& clip, float startTime) {
    // Like a disabled animator in the editor, an inactive one does nothing; activation restarts
    // the default clip anyway.
    if (!isActiveAndEnabled()) {
        LogOnce("inactive:" + clip, "inactive, clip", clip);
        return;
    }
    int index = FindClip(clip);
    if (index < 0) {
        LogOnce("clip:" + clip, "unknown clip", clip);
        return;
    }
    current_ = index;
    currentName_ = clips[static_cast<size_t>(index)].name;
    time_ = std::max(startTime, 0.0f);
    playing_ = true;
    passStarted_ = false;
    pendingDefault_ = false;
    ++playSerial_;
    // The first pose shows at once: a fading-in object created this frame never flashes fully
    // visible before its first tick.
    AnimPose::Apply(gameObject(), clips[static_cast<size_t>(index)], time_);
}

const std::string& Animator::currentClip() const { return currentName_; }
float Animator::clipTime() const { return time_; }
bool Animator::isPlaying() const { return playing_; }

void Animator::BindHandler(const std::string& name, std::function<void()> fn) {
    if (fn)
        handlers_[name] = std::move(fn);
    else
        handlers_.erase(name);
}

void Animator::OnEnable() {
    if (!defaultClip.empty() && FindClip(defaultClip) >= 0)
        Play(defaultClip);
    else
        pendingDefault_ = true;  // the clips may be filled in after the component was added
}

void Animator::OnDisable() {
    current_ = -1;
    currentName_.clear();
    time_ = 0.0f;
    playing_ = false;
    passStarted_ = false;
    pendingDefault_ = false;
    ++playSerial_;
}

void Animator::CollectEvents(const AnimClip& clip, float length, float from, float to, bool includeFrom) {
    dueScratch_.clear();
    for (size_t i = 0; i < clip.events.size(); ++i) {
        // An event outside the clip fires at the nearer end, so it is never lost.
        float t = std::clamp(clip.events[i].time, 0.0f, length);
        if ((includeFrom ? t >= from : t > from) && t <= to) dueScratch_.emplace_back(t, i);
    }
    std::stable_sort(dueScratch_.begin(), dueScratch_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [t, i] : dueScratch_) dueEvents_.push_back(clip.events[i].handler);
}

void Animator::AnimatorTick() {
    if (pendingDefault_) {
        pendingDefault_ = false;
        if (defaultClip.empty()) {
            // no clip plays by itself
        } else if (FindClip(defaultClip) >= 0)
            Play(defaultClip);
        else
            LogOnce("clip:" + defaultClip, "unknown default clip", defaultClip);
    }
    if (!playing_ || current_ < 0 || current_ >= static_cast<int>(clips.size())) return;
    if (clips[static_cast<size_t>(current_)].name != currentName_) {
        // The clip list changed under the playing clip.
        current_ = FindClip(currentName_);
        if (current_ < 0) {
            playing_ = false;
            return;
        }
    }
    const AnimClip& clip = clips[static_cast<size_t>(current_)];
    const float length = ClipLength(clip);
    const float step = unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    const float dt = step > 0.0f ? step : 0.0f;

    dueEvents_.clear();
    float from = time_;
    float to = time_ + dt;
    bool includeFrom = !passStarted_;
    passStarted_ = true;
    if (clip.loop && length > 0.0f) {
        // Each pass crossed in this tick fires its events, the end of one pass before the start
        // of the next.
        int passes = 0;
        while (to >= length && passes < kMaxPassesPerTick) {
            CollectEvents(clip, length, from, length, includeFrom);
            to -= length;
            from = 0.0f;
            includeFrom = true;
            ++passes;
        }
        if (to >= length) to = std::fmod(to, length);
        CollectEvents(clip, length, from, to, includeFrom);
        time_ = to;
    } else {
        if (to >= length) {
            to = length;
            playing_ = false;  // held at its last pose
        }
        CollectEvents(clip, length, from, to, includeFrom);
        time_ = to;
    }

    AnimPose::Apply(gameObject(), clip, time_);
    FireDueEvents();
}

void Animator::FireDueEvents() {
    if (dueEvents_.empty()) return;
    std::shared_ptr<bool> alive = alive_;
    const unsigned long long serial = playSerial_;
    // A handler may play another clip, deactivate or destroy the object, or load a scene:
    // nothing of the old pass fires after that, and nothing of this animator is touched once
    // it is gone. Names are moved out, so a handler may even bind new handlers.
    std::vector<std::string> due;
    due.swap(dueEvents_);
    for (const std::string& name : due) {
        auto it = handlers_.find(name);
        if (it == handlers_.end()) {
            LogOnce("handler:" + name, "event without a bound handler", name);
            continue;
        }
        std::function<void()> fn = it->second;  // the handler may rebind itself
        fn();
        if (!*alive) return;
        if (playSerial_ != serial || !isActiveAndEnabled()) break;
    }
    due.clear();
    dueEvents_.swap(due);  // keep the capacity for the next tick
}

void Animator::DumpFields(FieldWriter& w) const {
    w.Field("currentClip", currentName_);
    w.Field("clipTime", time_);
    w.Field("isPlaying", playing_);
}

}  // namespace engine
