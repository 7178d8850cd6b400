#pragma once
// An object of a scene: a name, a tag, a layer, an active flag, a transform and components.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject {
public:
    GameObject(std::string name, unsigned long long serial);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an empty object; Awake of its components runs when they are added (or at the end of
    // the surrounding template or scene build).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);  // first active object with the tag
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Deactivating runs OnDisable, stops updates, hides renderers and takes colliders out of physics.
    void SetActive(bool value);

    bool isDestroyed() const { return destroyed_; }
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    unsigned long long serial() const { return serial_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto comp = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *comp;
        Attach(std::move(comp));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->lifecycle().destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->lifecycle().destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // The same components walked in place, without building a list: for paths that run every
    // frame. The object must not gain or lose components while the range is walked.
    template <class T>
    class ComponentRange {
    public:
        using List = std::vector<std::unique_ptr<Component>>;
        class Iterator {
        public:
            Iterator(List::const_iterator at, List::const_iterator end) : at_(at), end_(end) { Settle(); }
            T* operator*() const { return dynamic_cast<T*>(at_->get()); }
            Iterator& operator++() {
                ++at_;
                Settle();
                return *this;
            }
            bool operator!=(const Iterator& other) const { return at_ != other.at_; }

        private:
            void Settle() {
                while (at_ != end_ && ((*at_)->lifecycle().destroyed || !dynamic_cast<T*>(at_->get()))) ++at_;
            }
            List::const_iterator at_, end_;
        };
        explicit ComponentRange(const List& list) : list_(list) {}
        Iterator begin() const { return {list_.begin(), list_.end()}; }
        Iterator end() const { return {list_.end(), list_.end()}; }

    private:
        const List& list_;
    };
    template <class T>
    ComponentRange<T> EachComponent() const {
        return ComponentRange<T>(components_);
    }
    // This object first, then its children depth first; includeInactive as in the editor.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (includeInactive || activeInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_.children())
            if (T* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    void Attach(std::unique_ptr<Component> comp);
    void CollectHierarchy(std::vector<GameObject*>& out);

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool dontDestroyOnLoad_ = false;
    unsigned long long serial_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
