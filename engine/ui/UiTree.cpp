/*
 * Flattens the live canvases into one list of nodes, painted first to last, and answers pointer
 * queries by scanning that list backwards. Collect picks the root canvases and walks each one's
 * objects, fixing every node's rectangle and clip on the way. NodeAt and ButtonAt read only such a
 * list for geometry, so they answer for the layout at the moment it was collected.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// Such a canvas is reached by the walk of the outer one; treating it as a root too would list its
// objects twice.
bool InsideAnotherCanvas(const GameObject& obj) {
    for (const Transform* t = obj.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

struct Clip {
    bool on = false;
    UiRect rect;
};

// An inactive or destroyed object drops its whole subtree. The clip is passed by value, so a list
// narrows it for its descendants but not for its siblings.
void Walk(GameObject& obj, const UiFrame& frame, Clip clip, Canvas* canvas, std::vector<UiNode>& out) {
    if (obj.isDestroyed() || !obj.activeSelf()) return;
    UiRect rect = frame.CanvasRect();
    // Pushed before its own viewport applies: a list is clipped by outer lists only. Collapsed
    // nodes are pushed as well, so callers must test for them.
    out.push_back({&obj, rect, frame.scale, clip.on, clip.rect, canvas});
    // A scrolling list's viewport clips everything below it.
    if (const ScrollRect* scroll = obj.GetComponent<ScrollRect>(); scroll && scroll->enabled())
        clip = {true, clip.on ? clip.rect.Intersect(rect) : rect};
    for (Transform* child : obj.transform().children())
        Walk(child->gameObject(), frame.Child(child->gameObject()), clip, canvas, out);
}

bool CatchesRays(const GameObject& obj) {
    for (Image* img : obj.GetComponents<Image>())
        if (img->enabled() && img->raycastTarget) return true;
    for (Button* b : obj.GetComponents<Button>())
        if (b->enabled()) return true;
    return false;
}

// The search starts at the object itself and climbs, so a press on an icon inside a button reaches
// that button. Disabled buttons are passed over.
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

void UiTree::RootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* canvas : canvases_) {
        if (canvas->lifecycle().destroyed) continue;
        if (!canvas->isActiveAndEnabled() || InsideAnotherCanvas(canvas->gameObject())) continue;
        // The list is in creation order, so inserting after equal orders keeps it among them.
        auto at = std::upper_bound(out.begin(), out.end(), canvas,
                                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
        // With orders 0 and 5 already placed, another 0 goes in at index 1, between them.
        out.insert(at, canvas);
    }
}

std::vector<UiNode> UiTree::Collect() {
    std::vector<UiNode> nodes;
    Collect(nodes);
    return nodes;
}

void UiTree::Collect(std::vector<UiNode>& out) {
    // Shared by all calls to keep its storage; RootCanvases empties it first.
    static std::vector<Canvas*> roots;
    RootCanvases(roots);
    out.clear();
    for (Canvas* canvas : roots) Walk(canvas->gameObject(), UiFrame::Root(), {}, canvas, out);
}

// The result points into `nodes` and is good only until that vector changes.
const UiNode* UiTree::NodeAt(const std::vector<UiNode>& nodes, Vector2 p) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        // A collapsed element (scaled to nothing) catches nothing, nor does a part scrolled away.
        if (it->Collapsed() || !it->rect.Contains(p)) continue;
        if (it->clipped && !it->clip.Contains(p)) continue;
        if (!CatchesRays(*it->object)) continue;
        return &*it;
    }
    return nullptr;
}

Button* UiTree::ButtonAt(const std::vector<UiNode>& nodes, Vector2 p) {
    const UiNode* node = NodeAt(nodes, p);
    return node ? HandlerFor(*node->object) : nullptr;
}

bool UiTree::InView(const UiNode& node) {
    if (!node.clipped) return true;
    // An overlap without width or height counts as out of view.
    UiRect shown = node.rect.Intersect(node.clip);
    return shown.width > 0.0f && shown.height > 0.0f;
}

}  // namespace engine
