/*
 * Builds a list from two nested rectangles: a fixed viewport that takes the drags, and a content
 * hung from its top edge. Rows are placed by their distance from that edge, and the caller sets
 * the content's height once the rows are in.
 */
#include "game/scenes/kit/ScrollListBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace UiBuild {

ScrollList AddScrollList(Transform& parent, const ScrollListDef& def) {
    GameObject& viewport = GameObject::Create(def.name, &parent);
    auto& rt = viewport.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = def.anchor;
    rt.anchoredPosition = def.pos;
    rt.sizeDelta = def.size;
    // Clear, but it catches the pointer, so a drag between the rows still moves the list.
    viewport.AddComponent<Image>().color = {1, 1, 1, 0};
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.stepSize = def.stepSize;

    GameObject& content = GameObject::Create(def.name + "Content", &viewport.transform());
    auto& c = content.AddComponent<RectTransform>();
    // Anchors and pivot on the top edge make a change of height grow the content downwards, so
    // rows already placed stay put.
    c.anchorMin = {0, 1};
    c.anchorMax = {1, 1};
    c.pivot = {0.5f, 1};
    c.sizeDelta = {0, def.size.y};
    scroll.content = &content;
    return {&scroll, &content.transform(), def.size.x};
}

void ScrollList::SetHeight(float height) const {
    // The content's anchors share one height, so sizeDelta.y is its height itself, not a
    // difference from the viewport's.
    if (auto* rt = content->gameObject().GetComponent<RectTransform>()) rt->sizeDelta.y = height;
}

GameObject& AddListRow(const ScrollList& list, const std::string& name, float top, float height, float inset) {
    GameObject& row = GameObject::Create(name, list.content);
    auto& rt = row.AddComponent<RectTransform>();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    // Distances run down while the y axis runs up, hence the minus. The width is relative to the
    // content: an inset of 20 in a 940 wide list leaves 900.
    rt.anchoredPosition = {0, -top};
    rt.sizeDelta = {-2.0f * inset, height};
    return row;
}

}  // namespace UiBuild
