#pragma once
// A template (prefab): a named factory that fills a fresh object with components and children.
#include <functional>
#include <string>

namespace engine {

class GameObject;

struct ObjectTemplate {
    std::string name;
    std::function<void(GameObject&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
