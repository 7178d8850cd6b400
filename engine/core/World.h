#pragma once
// The live set of objects and the frame loop that drives their components.
//
// Frame order: 1 pending Starts; 2 the fixed steps the scaled clock owes (each: every FixedUpdate,
// the physics step, its trigger callbacks); 3 every Update; 4 animators and timers; 5 every
// LateUpdate; 6 render; 7 deferred destruction, then a pending scene load. Within a phase,
// components run in creation order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"

namespace engine {

class World {
public:
    using SceneSetup = std::function<void()>;

    // Drops every object, scene, timer and clock value: a clean start for a run or a test.
    static void Reset();

    // --- objects ---
    static GameObject& CreateObject(std::string name, Transform* parent);
    // Builds an object from a template; Awake and OnEnable of its components run before this returns.
    static GameObject& Instantiate(const ObjectTemplate& tpl, Transform* parent = nullptr);
    static GameObject& Instantiate(const ObjectTemplate& tpl, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // Removes the object (and its children) at the end of the frame that is `delay` s of game time away.
    static void Destroy(GameObject& obj, float delay = 0.0f);
    static void Destroy(Component& comp);
    static void DontDestroyOnLoad(GameObject& obj);
    static const std::vector<std::unique_ptr<GameObject>>& Objects() { return objects_; }
    // Every live component in creation order.
    static const std::vector<Component*>& Components() { return components_; }
    // The live component with this creation serial, or null once it was destroyed. Lets a
    // component hold on to another one across frames without ever reading a removed one.
    static Component* FindLive(unsigned long long serial);

    // A build scope: components added inside it are awoken together when it ends, so a template
    // or a scene sees all its pieces in Awake. Scopes nest: each wakes its own components at its end.
    static void BeginBuild();
    static void EndBuild();

    // --- scenes ---
    static void RegisterScene(int index, std::string name, SceneSetup setup);
    static void LoadScene(int index);     // takes effect at the end of the frame
    static void LoadSceneNow(int index);  // for start-up and tests
    static int ActiveSceneIndex() { return activeScene_; }
    static const std::string& ActiveSceneName();
    static int SceneCount() { return static_cast<int>(scenes_.size()); }
    static bool HasPendingLoad() { return pendingScene_ >= 0; }

    // --- timers on scaled game time, run in phase 4; dropped when the owner is destroyed ---
    static void Invoke(Component* owner, float delay, std::function<void()> fn);
    static void CancelInvokes(Component* owner);

    // --- frame ---
    // Advances one frame of realDeltaTime seconds (capped at Time::maximumDeltaTime).
    static void RunFrame(float realDeltaTime);
    static void SetRenderHook(std::function<void()> fn) { renderHook_ = std::move(fn); }
    // Runs at the start of phase 3, before every Update: the UI takes its clicks there.
    static void SetInputHook(std::function<void()> fn) { inputHook_ = std::move(fn); }
    // The physics layer sits above the world: it hands in its step (run after each fixed step's
    // FixedUpdates), its reset, and what it does before a scene is built (a fresh physics world
    // when no body is kept) when it is linked in, and they stay across resets.
    struct Simulation {
        void (*step)(float dt);
        void (*reset)();
        void (*beforeSceneBuild)();
    };
    static void SetSimulation(Simulation simulation) { simulation_ = simulation; }
    // Sees each frame's scaled step before it runs and returns the step to run: a recorder notes
    // it, a replay puts the recorded one in its place. Null for none.
    static void SetStepHook(std::function<float(float scaledDeltaTime)> fn) { stepHook_ = std::move(fn); }
    // The scaled game clock, kept in double, and the game time of the last physics step.
    static double Clock() { return clock_; }
    static double FixedClock() { return fixedClock_; }
    // Puts both clocks back where they were, so what follows runs as it ran then (a flight
    // that replays another one).
    static void SetClock(double clock, double fixedClock);
    // Fraction of a fixed step the clock is past the last physics step, for smooth drawing.
    static float InterpolationAlpha();

    // --- lifecycle internals used by GameObject ---
    static void Register(Component* comp);
    static void ActivationChanged(GameObject& root, bool wasActive);
    static void EnabledChanged(Component& comp, bool nowEnabled);
    static void FlushStarts();

private:
    static void WakeComponent(Component* c);
    static void EnableComponent(Component* c);
    static void DisableComponent(Component* c);
    static void DestroyNow(GameObject& obj);
    static void ProcessDestroyQueue();
    static void Compact();
    static void RunPhase(void (Component::*hook)());

    struct Scene {
        std::string name;
        SceneSetup setup;
    };
    struct PendingDestroy {
        GameObject* obj;
        Component* comp;
        double due;
    };
    struct Timer {
        Component* owner;
        double due;
        std::function<void()> fn;
        unsigned long long order;
    };

    static inline std::vector<std::unique_ptr<GameObject>> objects_;
    static inline std::vector<Component*> components_;
    static inline std::vector<Component*> startQueue_;
    static inline std::vector<std::vector<Component*>> buildScopes_;
    static inline std::vector<PendingDestroy> destroyQueue_;
    static inline std::vector<Timer> timers_;
    static inline std::vector<Scene> scenes_;
    static inline int activeScene_ = -1;
    static inline int pendingScene_ = -1;
    static inline unsigned long long serial_ = 0;
    static inline bool needsCompact_ = false;
    static inline double clock_ = 0.0;       // scaled game time, kept in double so it does not drift
    static inline double fixedClock_ = 0.0;  // game time of the last fixed step
    static inline std::function<void()> renderHook_;
    static inline std::function<void()> inputHook_;
    static inline Simulation simulation_{nullptr, nullptr, nullptr};
    static inline std::function<float(float)> stepHook_;
};

}  // namespace engine
