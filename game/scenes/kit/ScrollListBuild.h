#pragma once
// A scrolling list for a scene's UI: a viewport that clips what lies outside it, and a content
// that the scene fills from its top and then sizes to what it holds.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
}  // namespace engine

namespace UiBuild {

struct ScrollListDef {
    std::string name = "List";
    engine::Vector2 pos{0, 0};
    engine::Vector2 size{900, 1000};
    engine::Vector2 anchor{0.5f, 0.5f};
    float stepSize = 160.0f;  // per arrow key or wheel notch
};

struct ScrollList {
    engine::ScrollRect* scroll = nullptr;
    engine::Transform* content = nullptr;  // children are placed from its top edge down
    float width = 0.0f;
    // Sets the content's height to what the scene put in it.
    void SetHeight(float height) const;
};

ScrollList AddScrollList(engine::Transform& parent, const ScrollListDef& def);

// A place in a list's content: a rectangle of `height` whose top edge lies `top` units below
// the content's top, stretched across its width (less the insets on both sides).
engine::GameObject& AddListRow(const ScrollList& list, const std::string& name, float top, float height,
                               float inset = 0.0f);

}  // namespace UiBuild
