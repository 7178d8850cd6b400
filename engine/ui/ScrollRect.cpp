/*
 * Scrolls by writing one offset into the content's anchoredPosition.y, so a larger offset lifts
 * the content. A drag sets the offset directly, ScrollTo jumps or sets a target to glide to, and
 * Update runs the glide, the fling and the return from beyond an end. A drag goes BeginDrag,
 * DragBy, EndDrag; the Update calls in between measure the speed that the fling starts with.
 * Distances measured on the canvas pass through ToLayout first.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFrame.h"

namespace engine {

namespace {

constexpr float kEaseRate = 14.0f;       // keys and the wheel glide there in about a fifth of a second
constexpr float kFlingDecay = 4.0f;      // a flung list slows to a stop in about a second
constexpr float kMinFlingSpeed = 30.0f;  // layout units per second
constexpr float kOverDragResistance = 0.35f;
constexpr float kIntoViewMargin = 30.0f;  // room for the focus ring

// The exponential makes the glide independent of the frame rate: two steps of dt cover as much as
// one of 2 dt. At 1/60 s a step closes about 21 % of the gap.
float Approach(float from, float to, float dt) { return from + (to - from) * (1.0f - std::exp(-kEaseRate * dt)); }

}  // namespace

float ScrollRect::ViewportHeight() const { return UiFrame::Of(gameObject()).rect.height; }

float ScrollRect::MaxOffset() const {
    if (!content) return 0.0f;
    // Content 1500 high in a viewport of 1000 gives 500. Never negative, since the clamps here
    // take it as the upper bound with 0 as the lower.
    return std::max(0.0f, UiFrame::Of(*content).rect.height - ViewportHeight());
}

bool ScrollRect::CanScroll(int direction) const {
    float at = targetOffset();
    // Half a unit of slack, so that a rounding remainder at an end does not count as room to
    // scroll.
    return direction > 0 ? at < MaxOffset() - 0.5f : at > 0.5f;
}

void ScrollRect::ScrollTo(float to, bool animate) {
    to = std::clamp(to, 0.0f, MaxOffset());
    // Ends a drag in progress too: DragBy then does nothing until the next BeginDrag.
    dragging_ = false;
    velocity_ = 0.0f;
    if (animate) {
        target_ = to;
        animating_ = true;
    } else {
        offset_ = target_ = to;
        animating_ = false;
        Apply();
    }
}

void ScrollRect::ScrollBy(float delta, bool animate) { ScrollTo(targetOffset() + delta, animate); }

void ScrollRect::ScrollIntoView(const GameObject& element, bool animate) {
    UiRect view = UiFrame::Of(gameObject()).CanvasRect();
    UiRect r = UiFrame::Of(element).CanvasRect();
    // Measured where the list is heading, so a second request during a glide adds up right.
    float ahead = (targetOffset() - offset_) * UiFrame::Of(gameObject()).scale.y;
    float top = r.y + r.height + ahead, bottom = r.y + ahead;
    // Shrinks for an element nearly as tall as the view: 80 in 100 leaves 10 on each side, a
    // taller one gets none.
    float margin = std::min(kIntoViewMargin, std::max(0.0f, (view.height - r.height) * 0.5f));
    float shift = 0.0f;  // canvas units the element must move up (+) or down (-)
    if (top + margin > view.y + view.height)
        shift = (view.y + view.height) - (top + margin);
    else if (bottom - margin < view.y)
        shift = view.y - (bottom - margin);
    // With the view from 0 to 1000, a bottom at -50 and margin 30, shift is 80: at scale 1 the
    // offset grows by 80.
    if (shift != 0.0f) ScrollTo(targetOffset() + ToLayout(shift), animate);
}

void ScrollRect::BeginDrag() {
    dragging_ = true;
    animating_ = false;
    dragStart_ = dragRaw_ = lastDragOffset_ = offset_;
    velocity_ = 0.0f;
}

void ScrollRect::DragBy(float canvasDelta) {
    if (!dragging_) return;
    // The delta is the whole travel since BeginDrag, not the step since the last call, so
    // resistance does not pile up: 100 past the start shows as -35.
    dragRaw_ = dragStart_ + ToLayout(canvasDelta);
    float max = MaxOffset();
    if (dragRaw_ < 0.0f)
        offset_ = dragRaw_ * kOverDragResistance;
    else if (dragRaw_ > max)
        offset_ = max + (dragRaw_ - max) * kOverDragResistance;
    else
        offset_ = dragRaw_;
    Apply();
}

void ScrollRect::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    // A list let go past an end springs back instead of flying on.
    if (offset_ < 0.0f || offset_ > MaxOffset()) velocity_ = 0.0f;
}

ScrollRect* ScrollRect::Enclosing(const GameObject& obj) {
    // Starts at the parent, so a list is not its own encloser; a ScrollRect on the canvas object
    // itself still counts.
    for (const Transform* t = obj.transform().parent(); t; t = t->parent()) {
        ScrollRect* s = t->gameObject().GetComponent<ScrollRect>();
        if (s && s->enabled()) return s;
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

bool ScrollRect::IsInView(const GameObject& obj) {
    UiRect shown = UiFrame::Of(obj).CanvasRect();
    for (const Transform* t = obj.transform().parent(); t; t = t->parent()) {
        const ScrollRect* s = t->gameObject().GetComponent<ScrollRect>();
        // Clipped by every enabled list above, so an element must show through all nested ones.
        if (s && s->enabled()) shown = shown.Intersect(UiFrame::Of(t->gameObject()).CanvasRect());
    }
    return shown.width > 0.0f && shown.height > 0.0f;
}

void ScrollRect::Start() {
    offset_ = target_ = std::clamp(offset_, 0.0f, MaxOffset());
    Apply();
}

void ScrollRect::Update() {
    float dt = Time::unscaledDeltaTime;
    float max = MaxOffset();
    if (dragging_) {
        // A running average: a steady 600 units per second reads 300, 450, 525. Holding still
        // before letting go lets it fade, so no fling follows.
        if (dt > 0.0f) velocity_ = velocity_ * 0.5f + (offset_ - lastDragOffset_) / dt * 0.5f;
        lastDragOffset_ = offset_;
        return;
    }
    if (animating_) {
        // If the content shrinks during a glide, the old target is still reached, then the next
        // branch pulls the list back.
        offset_ = Approach(offset_, target_, dt);
        if (std::fabs(offset_ - target_) < 0.5f) {
            offset_ = target_;
            animating_ = false;
        }
    } else if (offset_ < 0.0f || offset_ > max) {
        // Back from an over-drag, or from content that shrank.
        float bound = std::clamp(offset_, 0.0f, max);
        offset_ = Approach(offset_, bound, dt);
        if (std::fabs(offset_ - bound) < 0.5f) offset_ = bound;
    } else if (std::fabs(velocity_) > kMinFlingSpeed) {
        offset_ = std::clamp(offset_ + velocity_ * dt, 0.0f, max);
        velocity_ *= std::exp(-kFlingDecay * dt);
        if (offset_ <= 0.0f || offset_ >= max) velocity_ = 0.0f;
    } else {
        velocity_ = 0.0f;
    }
    Apply();
}

float ScrollRect::ToLayout(float canvasDelta) const {
    float s = UiFrame::Of(gameObject()).scale.y;
    return s != 0.0f ? canvasDelta / s : 0.0f;
}

void ScrollRect::Apply() {
    if (!content) return;
    if (auto* rt = content->GetComponent<RectTransform>()) rt->anchoredPosition.y = offset_;
}

void ScrollRect::DumpFields(FieldWriter& w) const {
    w.Field("offset", offset_);
    w.Field("maxOffset", MaxOffset());
}

}  // namespace engine
