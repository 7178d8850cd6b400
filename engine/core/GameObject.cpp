/*
 * Looks objects up by scanning World's object list, and passes changes of active flag, enabled
 * flag or component list on to World, which runs the lifecycle callbacks. An object counts as
 * active when its own flag and those of its ancestors are set. State is stored before World is
 * told, because World reads it back.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, unsigned long long serial)
    : name_(std::move(name)), serial_(serial), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    for (auto& o : World::Objects())
        if (!o->destroyed_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (auto& o : World::Objects())
        if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& o : World::Objects())
        if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Must be read before the flag changes. World compares it with the new state and stops if they
    // match, as when a parent is inactive.
    bool wasActive = activeInHierarchy();
    activeSelf_ = value;
    World::ActivationChanged(*this, wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> comp) {
    // Register may run Awake and OnEnable at once, so the owner and the list entry have to be in
    // place first.
    comp->owner_ = this;
    Component* raw = comp.get();
    components_.push_back(std::move(comp));
    World::Register(raw);
}

void GameObject::CollectHierarchy(std::vector<GameObject*>& out) {
    // Parents come before their children, and inactive objects are included.
    out.push_back(this);
    for (Transform* ch : transform_.children()) ch->gameObject().CollectHierarchy(out);
}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !life_.destroyed && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    World::EnabledChanged(*this, value);
}

}  // namespace engine
