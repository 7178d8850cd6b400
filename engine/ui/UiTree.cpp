#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

bool InsideAnotherCanvas(const GameObject& obj) {
    for (const Transform* t = obj.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

void Walk(GameObject& obj, const UiFrame& frame, std::vector<UiNode>& out) {
    if (obj.isDestroyed() || !obj.activeSelf()) return;
    out.push_back({&obj, frame.CanvasRect(), frame.scale});
    for (Transform* child : obj.transform().children())
        Walk(child->gameObject(), frame.Child(child->gameObject()), out);
}

bool CatchesRays(const GameObject& obj) {
    for (Image* img : obj.GetComponents<Image>())
        if (img->enabled() && img->raycastTarget) return true;
    for (Button* b : obj.GetComponents<Button>())
        if (b->enabled()) return true;
    return false;
}

Button* HandlerFor(GameObject& obj) {
    for (Transform* t = &obj.transform(); t; t = t->parent())
        for (Button* b : t->gameObject().GetComponents<Button>())
            if (b->enabled()) return b;
    return nullptr;
}

}  // namespace

// Removal keeps the order: there are few canvases and buttons, and they go with their scene.
void UiTree::Untrack(Canvas* canvas) { std::erase(canvases_, canvas); }
void UiTree::Untrack(Button* button) { std::erase(buttons_, button); }

std::vector<Canvas*> UiTree::RootCanvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : canvases_) {
        if (canvas->lifecycle().destroyed) continue;
        if (canvas->isActiveAndEnabled() && !InsideAnotherCanvas(canvas->gameObject())) canvases.push_back(canvas);
    }
    // The list is in creation order, so a stable sort keeps it among equal orders.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

std::vector<UiNode> UiTree::Collect() {
    std::vector<UiNode> nodes;
    for (Canvas* canvas : RootCanvases()) Walk(canvas->gameObject(), UiFrame::Root(), nodes);
    return nodes;
}

Button* UiTree::ButtonAt(const std::vector<UiNode>& nodes, Vector2 p) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UiRect& r = it->rect;
        // A collapsed element (scaled to nothing) catches nothing.
        if (r.width <= 0.0f || r.height <= 0.0f || !r.Contains(p)) continue;
        if (!CatchesRays(*it->object)) continue;
        return HandlerFor(*it->object);
    }
    return nullptr;
}

}  // namespace engine
