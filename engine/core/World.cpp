#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void World::Reset() {
    // Tear down as a scene unload would, so components can unregister themselves.
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->transform().parent()) DestroyNow(*o);
    objects_.clear();
    components_.clear();
    startQueue_.clear();
    buildScopes_.clear();
    destroyQueue_.clear();
    timers_.clear();
    scenes_.clear();
    activeScene_ = -1;
    pendingScene_ = -1;
    serial_ = 0;
    needsCompact_ = false;
    clock_ = 0.0;
    fixedClock_ = 0.0;
    renderHook_ = nullptr;
    inputHook_ = nullptr;
    stepHook_ = nullptr;
    Time::Reset();
    if (simulation_.reset) simulation_.reset();
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name), ++serial_));
    GameObject& obj = *objects_.back();
    if (parent) obj.transform().SetParent(parent, false);
    return obj;
}

GameObject& World::Instantiate(const ObjectTemplate& tpl, Transform* parent) {
    BeginBuild();
    GameObject& obj = CreateObject(tpl.name, parent);
    if (tpl.build) tpl.build(obj);
    EndBuild();
    return obj;
}

GameObject& World::Instantiate(const ObjectTemplate& tpl, Vector3 position, Quaternion rotation, Transform* parent) {
    BeginBuild();
    GameObject& obj = CreateObject(tpl.name, parent);
    if (tpl.build) tpl.build(obj);
    obj.transform().SetPosition(position);
    obj.transform().SetRotation(rotation);
    EndBuild();
    return obj;
}

void World::Destroy(GameObject& obj, float delay) {
    if (obj.destroyed_) return;
    destroyQueue_.push_back({&obj, nullptr, clock_ + static_cast<double>(delay > 0.0f ? delay : 0.0f)});
}

void World::Destroy(Component& comp) {
    if (comp.life_.destroyed) return;
    destroyQueue_.push_back({nullptr, &comp, clock_});
}

void World::DontDestroyOnLoad(GameObject& obj) {
    // Only root objects can be kept; a child is kept with its root.
    GameObject* root = &obj;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    root->dontDestroyOnLoad_ = true;
}

void World::BeginBuild() { buildScopes_.emplace_back(); }

void World::EndBuild() {
    if (buildScopes_.empty()) return;
    std::vector<Component*> scope = std::move(buildScopes_.back());
    buildScopes_.pop_back();
    for (Component* c : scope)
        if (!c->life_.destroyed && c->owner_->activeInHierarchy()) {
            WakeComponent(c);
            if (c->enabled_) EnableComponent(c);
        }
}

Component* World::FindLive(unsigned long long serial) {
    // Components are registered in serial order and compaction keeps that order.
    auto it = std::lower_bound(components_.begin(), components_.end(), serial,
                               [](const Component* c, unsigned long long s) { return c->life_.serial < s; });
    if (it == components_.end() || (*it)->life_.serial != serial || (*it)->life_.destroyed) return nullptr;
    return *it;
}

void World::Register(Component* comp) {
    comp->life_.serial = ++serial_;
    components_.push_back(comp);
    if (!buildScopes_.empty()) {
        buildScopes_.back().push_back(comp);
        return;
    }
    if (comp->owner_->activeInHierarchy()) {
        WakeComponent(comp);
        if (comp->enabled_) EnableComponent(comp);
    }
}

void World::WakeComponent(Component* c) {
    if (c->life_.awoken) return;
    c->life_.awoken = true;
    c->Awake();
}

void World::EnableComponent(Component* c) {
    if (c->life_.enabledCalled || c->life_.destroyed) return;
    c->life_.enabledCalled = true;
    c->OnEnable();
    if (!c->life_.started && !c->life_.startQueued) {
        c->life_.startQueued = true;
        startQueue_.push_back(c);
    }
}

void World::DisableComponent(Component* c) {
    if (!c->life_.enabledCalled) return;
    c->life_.enabledCalled = false;
    c->OnDisable();
}

void World::ActivationChanged(GameObject& root, bool wasActive) {
    bool nowActive = root.activeInHierarchy();
    if (wasActive == nowActive) return;
    std::vector<GameObject*> tree;
    root.CollectHierarchy(tree);
    for (GameObject* o : tree) {
        // A child that is inactive itself was already inactive and stays so.
        if (o != &root && !o->activeSelf_) continue;
        if (nowActive && !o->activeInHierarchy()) continue;  // under an inactive child
        for (auto& up : o->components_) {
            Component* c = up.get();
            if (c->life_.destroyed) continue;
            if (nowActive) {
                WakeComponent(c);
                if (c->enabled_) EnableComponent(c);
            } else {
                DisableComponent(c);
            }
        }
    }
}

void World::EnabledChanged(Component& comp, bool nowEnabled) {
    if (!comp.owner_->activeInHierarchy() || comp.life_.destroyed) return;
    if (nowEnabled) {
        WakeComponent(&comp);
        EnableComponent(&comp);
    } else {
        DisableComponent(&comp);
    }
}

void World::FlushStarts() {
    // Starts queued by these Starts wait for the next flush, so no Start runs inside the call
    // that created its component.
    std::vector<Component*> batch;
    batch.swap(startQueue_);
    for (Component* c : batch) {
        c->life_.startQueued = false;
        if (c->life_.destroyed || c->life_.started) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again when it is next enabled
        c->life_.started = true;
        c->Start();
    }
}

void World::RunPhase(void (Component::*hook)()) {
    // New components appended during the phase have not started, so they are skipped.
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c->life_.started || c->life_.destroyed || !c->life_.enabledCalled) continue;
        if (!c->owner_->activeInHierarchy()) continue;
        (c->*hook)();
    }
}

void World::RegisterScene(int index, std::string name, SceneSetup setup) {
    if (index < 0) return;
    if (scenes_.size() <= static_cast<size_t>(index)) scenes_.resize(static_cast<size_t>(index) + 1);
    scenes_[static_cast<size_t>(index)] = {std::move(name), std::move(setup)};
}

const std::string& World::ActiveSceneName() {
    static const std::string none;
    if (activeScene_ < 0 || activeScene_ >= SceneCount()) return none;
    return scenes_[static_cast<size_t>(activeScene_)].name;
}

void World::LoadScene(int index) {
    if (index < 0 || index >= SceneCount() || !scenes_[static_cast<size_t>(index)].setup) {
        LogError("LoadScene: no scene with index %d", index);
        return;
    }
    pendingScene_ = index;
}

void World::LoadSceneNow(int index) {
    if (index < 0 || index >= SceneCount() || !scenes_[static_cast<size_t>(index)].setup) {
        LogError("LoadScene: no scene with index %d", index);
        return;
    }
    pendingScene_ = -1;
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->transform().parent() && !o->dontDestroyOnLoad_) DestroyNow(*o);
    // Delayed destructions of the old scene's objects are void now.
    std::erase_if(destroyQueue_, [](const PendingDestroy& d) {
        return (d.obj && d.obj->destroyed_) || (d.comp && d.comp->life_.destroyed);
    });
    Compact();
    // A scene that takes over no body starts on a fresh physics world, so its contacts come in
    // the same order however many scenes ran before.
    if (simulation_.beforeSceneBuild) simulation_.beforeSceneBuild();
    activeScene_ = index;
    BeginBuild();
    scenes_[static_cast<size_t>(index)].setup();
    EndBuild();
}

void World::Invoke(Component* owner, float delay, std::function<void()> fn) {
    static unsigned long long order = 0;
    timers_.push_back({owner, clock_ + static_cast<double>(delay), std::move(fn), ++order});
}

void World::CancelInvokes(Component* owner) {
    std::erase_if(timers_, [owner](const Timer& t) { return t.owner == owner; });
}

void World::DestroyNow(GameObject& obj) {
    std::vector<GameObject*> tree;
    obj.CollectHierarchy(tree);
    for (GameObject* o : tree) {
        for (auto& up : o->components_) {
            Component* c = up.get();
            if (c->life_.destroyed) continue;
            DisableComponent(c);
        }
    }
    for (GameObject* o : tree) {
        for (auto& up : o->components_) {
            Component* c = up.get();
            if (c->life_.destroyed) continue;
            if (c->life_.awoken) c->OnDestroy();
            c->life_.destroyed = true;
            CancelInvokes(c);
        }
        o->destroyed_ = true;
    }
    if (obj.transform().parent()) obj.transform().SetParent(nullptr, false);
    needsCompact_ = true;
}

void World::ProcessDestroyQueue() {
    if (destroyQueue_.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroyQueue_) (d.due <= clock_ ? due : later).push_back(d);
    destroyQueue_.swap(later);
    for (auto& d : due) {
        if (d.obj && !d.obj->destroyed_) {
            DestroyNow(*d.obj);
        } else if (d.comp && !d.comp->life_.destroyed) {
            DisableComponent(d.comp);
            if (d.comp->life_.awoken) d.comp->OnDestroy();
            d.comp->life_.destroyed = true;
            CancelInvokes(d.comp);
            needsCompact_ = true;
        }
    }
    // A later removal of something that went now (with its parent, or by an earlier call) is
    // void: the memory is freed at the end of this frame and may hold a new object by then.
    std::erase_if(destroyQueue_, [](const PendingDestroy& d) {
        return (d.obj && d.obj->destroyed_) || (d.comp && d.comp->life_.destroyed);
    });
}

void World::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase_if(components_, [](Component* c) { return c->life_.destroyed; });
    std::erase_if(startQueue_, [](Component* c) { return c->life_.destroyed; });
    for (auto& o : objects_) {
        if (o->destroyed_) {
            // Detach children that are kept alive elsewhere (never, today: a tree goes together).
            continue;
        }
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->life_.destroyed; });
    }
    // Destroyed objects' children are destroyed with them, so whole trees go at once.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

float World::InterpolationAlpha() {
    double alpha = (clock_ - fixedClock_) / static_cast<double>(Time::fixedDeltaTime);
    return static_cast<float>(alpha < 0.0 ? 0.0 : (alpha > 1.0 ? 1.0 : alpha));
}

void World::SetClock(double clock, double fixedClock) {
    clock_ = clock;
    fixedClock_ = fixedClock;
    Time::time = static_cast<float>(clock_);
}

void World::RunFrame(float realDeltaTime) {
    float real = realDeltaTime < 0.0f ? 0.0f : realDeltaTime;
    if (real > Time::maximumDeltaTime) real = Time::maximumDeltaTime;
    float scale = Time::timeScale < 0.0f ? 0.0f : Time::timeScale;
    float dt = real * scale;
    if (stepHook_) dt = stepHook_(dt);
    Time::unscaledDeltaTime = real;
    clock_ += static_cast<double>(dt);
    Time::time = static_cast<float>(clock_);
    ++Time::frameCount;

    // 1
    FlushStarts();

    // 2: as many fixed steps as the scaled clock owes; none while paused.
    const double fixedDt = static_cast<double>(Time::fixedDeltaTime);
    if (dt > 0.0f) {
        // A small tolerance, so 50 steps of 0.02 s fit exactly into one second.
        while (fixedClock_ + fixedDt <= clock_ + 1e-9) {
            fixedClock_ += fixedDt;
            Time::time = static_cast<float>(fixedClock_);
            Time::deltaTime = Time::fixedDeltaTime;
            Time::inFixedStep = true;
            RunPhase(&Component::FixedUpdate);
            if (simulation_.step) simulation_.step(Time::fixedDeltaTime);
            Time::inFixedStep = false;
        }
    }
    Time::time = static_cast<float>(clock_);
    Time::deltaTime = dt;

    // 3
    FlushStarts();
    if (inputHook_) inputHook_();
    RunPhase(&Component::Update);

    // 4: animators, then timers that are due, in the order they fall due.
    RunPhase(&Component::AnimatorTick);
    if (!timers_.empty()) {
        std::vector<Timer> due;
        std::vector<Timer> later;
        for (auto& t : timers_) (t.due <= clock_ + 1e-9 ? due : later).push_back(std::move(t));
        timers_.swap(later);
        std::sort(due.begin(), due.end(),
                  [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
        for (auto& t : due)
            if (!t.owner || !t.owner->life_.destroyed) t.fn();
    }

    // 5
    RunPhase(&Component::LateUpdate);

    // 6
    if (renderHook_) renderHook_();

    // 7
    ProcessDestroyQueue();
    Compact();
    if (pendingScene_ >= 0) LoadSceneNow(pendingScene_);
}

}  // namespace engine
