#pragma once
// Base of every behaviour attached to a GameObject. The engine calls the virtual hooks at fixed
// moments of the frame (see World::RunFrame for the order).
#include <string_view>

#include "engine/core/FieldWriter.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    // A disabled component gets no updates or trigger callbacks; renderers stop drawing.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the scene.
    bool isActiveAndEnabled() const;

    // Class name as the game names it; the driver dumps components by it.
    virtual std::string_view TypeName() const { return "Component"; }
    virtual void DumpFields(FieldWriter&) const {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Engine-internal lifecycle bookkeeping.
    struct Lifecycle {
        bool awoken = false;
        bool started = false;
        bool startQueued = false;
        bool enabledCalled = false;  // OnEnable ran and OnDisable has not
        bool destroyed = false;
        unsigned long long serial = 0;  // creation order
    };
    Lifecycle& lifecycle() { return life_; }
    const Lifecycle& lifecycle() const { return life_; }

    // Phase 4 of the frame: animators advance here, after every Update.
    virtual void AnimatorTick() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    Lifecycle life_;
};

// Declares the class name for dumps and lookups: SKY_COMPONENT(WS_GamePlay)
#define SKY_COMPONENT(Name) \
    std::string_view TypeName() const override { return #Name; }

}  // namespace engine
