#pragma once
// A scrolling list. The object's own rectangle is the viewport: it clips everything below it, so
// only the part of the list inside it is drawn and takes the pointer. The `content` child is laid
// out from the viewport's top edge (anchored there, pivot on its top) and moves up as the list
// scrolls down. It is dragged with the pointer (and flung), turned with the mouse wheel and
// stepped by keys (UiNavigation does the input); the motion runs on the unscaled clock, so a list
// still scrolls while the game is paused.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;

class ScrollRect : public Component {
public:
    SKY_COMPONENT(ScrollRect)

    GameObject* content = nullptr;  // a child carrying a RectTransform
    float stepSize = 160.0f;        // reference units per arrow key or wheel notch

    // How far the list is scrolled from its top, in the viewport's layout units.
    float offset() const { return offset_; }
    // The content's height beyond the viewport's, 0 when it fits.
    float MaxOffset() const;
    float ViewportHeight() const;
    // Whether the list can move on towards its end (+1) or its start (-1).
    bool CanScroll(int direction) const;

    void ScrollTo(float offset, bool animate = true);
    void ScrollBy(float delta, bool animate = true);
    // The least scroll that shows the whole element (anything inside the content), with a margin.
    void ScrollIntoView(const GameObject& element, bool animate = true);
    // Where the list is heading: the end of an animation, or the offset now.
    float targetOffset() const { return animating_ ? target_ : offset_; }

    // Pointer drags, from UiNavigation: `delta` is the pointer's travel since the press in
    // canvas units, upwards positive. Past either end the list follows with resistance and
    // springs back once let go.
    void BeginDrag();
    void DragBy(float canvasDelta);
    void EndDrag();
    bool dragging() const { return dragging_; }

    // The innermost list around an object (null outside any), and whether any part of the
    // object shows inside every list around it.
    static ScrollRect* Enclosing(const GameObject& obj);
    static bool IsInView(const GameObject& obj);

    void Start() override;
    void Update() override;
    void DumpFields(FieldWriter& w) const override;

private:
    float ToLayout(float canvasDelta) const;
    void Apply();

    float offset_ = 0.0f;
    float target_ = 0.0f;
    bool animating_ = false;
    bool dragging_ = false;
    float dragStart_ = 0.0f;  // offset when the drag began
    float dragRaw_ = 0.0f;    // where the drag would put the list without resistance
    float velocity_ = 0.0f;   // layout units per second, measured while dragging, spent after
    float lastDragOffset_ = 0.0f;
};

}  // namespace engine
