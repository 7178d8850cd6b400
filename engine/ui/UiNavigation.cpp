#include "engine/ui/UiNavigation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFrame.h"

namespace engine {

namespace {

constexpr float kDragThreshold = 18.0f;  // canvas units the pointer travels before a press becomes a drag
constexpr float kRepeatDelay = 0.4f;     // a held arrow key repeats after this long
constexpr float kRepeatEvery = 0.08f;
constexpr float kPageShare = 0.85f;  // of the viewport, so a row of the last page stays in sight

struct State {
    unsigned long long dragList = 0;  // serial of the list a press began on
    bool dragging = false;
    Vector2 dragFrom;
    unsigned long long focusList = 0;  // serial of the list that holds the focus itself
    unsigned long long parked = 0;     // serial of a focused button a panel covers for now
    bool handOn = false;               // the focused button stopped taking presses (it hid itself)
    bool ringShown = false;
    std::uint64_t changes = 0;
    float repeatIn[static_cast<int>(Key::Count)] = {};
};
State g;

constexpr Key kRepeating[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Tab, Key::PageUp, Key::PageDown};

float CentreX(const UiRect& r) { return r.x + r.width * 0.5f; }
float CentreY(const UiRect& r) { return r.y + r.height * 0.5f; }

// Horizontal (or vertical) distance between two rectangles; 0 when their spans overlap.
float GapX(const UiRect& a, const UiRect& b) {
    return std::max(0.0f, std::max(a.x, b.x) - std::min(a.x + a.width, b.x + b.width));
}
float GapY(const UiRect& a, const UiRect& b) {
    return std::max(0.0f, std::max(a.y, b.y) - std::min(a.y + a.height, b.y + b.height));
}

bool FullyShown(const UiNode& n) {
    if (!n.clipped) return true;
    const UiRect &r = n.rect, &c = n.clip;
    constexpr float e = 1.0f;
    return r.x >= c.x - e && r.y >= c.y - e && r.x + r.width <= c.x + c.width + e &&
           r.y + r.height <= c.y + c.height + e;
}

ScrollRect* ListOn(const GameObject& obj) {
    ScrollRect* s = obj.GetComponent<ScrollRect>();
    return s && s->enabled() ? s : nullptr;
}

// The list a point of the pointer belongs to: the one the topmost element there lies in.
ScrollRect* ListAt(const std::vector<UiNode>& nodes, Vector2 p) {
    const UiNode* n = UiTree::NodeAt(nodes, p);
    if (!n) return nullptr;
    if (ScrollRect* own = ListOn(*n->object)) return own;
    return ScrollRect::Enclosing(*n->object);
}

ScrollRect* ListBySerial(const std::vector<UiNode>& nodes, unsigned long long serial) {
    if (serial == 0) return nullptr;
    for (const UiNode& n : nodes)
        if (ScrollRect* s = ListOn(*n.object); s && s->lifecycle().serial == serial) return s;
    return nullptr;
}

const FocusNavigation* StyleIn(const std::vector<UiNode>& nodes) {
    for (const UiNode& n : nodes)
        if (const FocusNavigation* f = n.object->GetComponent<FocusNavigation>(); f && f->enabled()) return f;
    return nullptr;
}

// Where an element of a list will sit once the list has reached the offset it is heading for.
UiRect Ahead(const UiRect& r, const ScrollRect& list) {
    UiRect out = r;
    out.y += (list.targetOffset() - list.offset()) * UiFrame::Of(list.gameObject()).scale.y;
    return out;
}

bool Within(const UiRect& r, const UiRect& view) {
    constexpr float e = 1.0f;
    return r.y >= view.y - e && r.y + r.height <= view.y + view.height + e;
}

bool Inside(const GameObject& obj, const GameObject& ancestor) {
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

// Whether the pointer could reach the element: nothing drawn over it (a panel opened on top in
// the same canvas) takes the pointer at its centre. An element of a list is judged at the point
// of the list's viewport nearest its centre, so one scrolled out of sight still counts.
bool Reachable(const std::vector<UiNode>& nodes, const UiNode& n, const ScrollRect* list) {
    Vector2 p{CentreX(n.rect), CentreY(n.rect)};
    if (list && n.clipped) {
        p.x = std::clamp(p.x, n.clip.x + 1.0f, n.clip.x + n.clip.width - 1.0f);
        p.y = std::clamp(p.y, n.clip.y + 1.0f, n.clip.y + n.clip.height - 1.0f);
    }
    const UiNode* hit = UiTree::NodeAt(nodes, p);
    if (!hit) return false;
    if (Inside(*hit->object, *n.object) || Inside(*n.object, *hit->object)) return true;
    return list && Inside(*hit->object, list->gameObject());
}

}  // namespace

// A place the focus can rest: a button, or a list that holds it itself.
struct UiNavigation::Stop {
    Button* button = nullptr;
    ScrollRect* list = nullptr;  // the list the button lies in, or the list itself
    UiRect rect;
    size_t order = 0;   // draw order
    bool shown = true;  // wholly in view
};

std::vector<UiNavigation::Stop> UiNavigation::Stops(const std::vector<UiNode>& nodes) {
    // The topmost canvas with a button to press is the layer that has the keys.
    const Canvas* layer = nullptr;
    for (const UiNode& n : nodes) {
        if (n.Collapsed()) continue;
        for (Button* b : n.object->EachComponent<Button>())
            if (b->IsInteractable()) layer = n.canvas;
    }
    std::vector<Stop> stops;
    if (!layer) return stops;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const UiNode& n = nodes[i];
        if (n.canvas != layer || n.Collapsed()) continue;
        for (Button* b : n.object->EachComponent<Button>()) {
            ScrollRect* list = ScrollRect::Enclosing(*n.object);
            if (b->IsInteractable() && Reachable(nodes, n, list)) stops.push_back({b, list, n.rect, i, FullyShown(n)});
        }
        if (ScrollRect* s = ListOn(*n.object);
            s && s->MaxOffset() > 0.0f && UiTree::InView(n) && Reachable(nodes, n, s))
            stops.push_back({nullptr, s, n.clipped ? n.clip : n.rect, i, true});
    }
    return stops;
}

void UiNavigation::Focus(const Stop& stop, const std::vector<Button*>& buttons) {
    for (Button* b : buttons) b->selected_ = false;
    ++g.changes;
    if (stop.button) {
        stop.button->selected_ = true;
        g.focusList = 0;
        if (stop.list) stop.list->ScrollIntoView(stop.button->gameObject());
    } else {
        g.focusList = stop.list->lifecycle().serial;
    }
}

void UiNavigation::TrackDrag(const std::vector<UiNode>& nodes, Vector2 p, const std::vector<Button*>& buttons) {
    ScrollRect* list = ListBySerial(nodes, g.dragList);
    if (!list) {
        g.dragList = 0;
        g.dragging = false;
        return;
    }
    if (!g.dragging && std::fabs(p.y - g.dragFrom.y) > kDragThreshold) {
        // The list then follows the pointer from where it went down.
        g.dragging = true;
        list->BeginDrag();
        for (Button* b : buttons) b->CancelPress();
    }
    if (g.dragging) list->DragBy(p.y - g.dragFrom.y);
}

void UiNavigation::PointerEdges(const std::vector<UiNode>& nodes, bool pressed, bool released, Vector2 p) {
    if (released) {
        if (ScrollRect* list = ListBySerial(nodes, g.dragList)) list->EndDrag();
        g.dragList = 0;
        g.dragging = false;
    }
    if (pressed) {
        ScrollRect* list = ListAt(nodes, p);
        g.dragList = list ? list->lifecycle().serial : 0;
        g.dragging = false;
        g.dragFrom = p;
        // The pointer took over: the ring goes, and a list no longer holds the focus.
        if (g.ringShown || g.focusList) ++g.changes;
        g.ringShown = false;
        g.focusList = 0;
        g.parked = 0;
    }
    if (float wheel = Input::wheelDelta(); wheel != 0.0f)
        if (ScrollRect* list = ListAt(nodes, p)) list->ScrollBy(-wheel * list->stepSize);
}

void UiNavigation::Keys(const std::vector<UiNode>& nodes, const std::vector<Button*>& buttons, const KeyEdges& went,
                        Vector2 pointer) {
    float dt = Time::unscaledDeltaTime;
    bool fire[static_cast<int>(Key::Count)] = {};
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) fire[i] = went[i];
    for (Key k : kRepeating) {
        int i = static_cast<int>(k);
        if (!Input::GetKey(k)) continue;
        if (went[i]) {
            g.repeatIn[i] = kRepeatDelay;
            continue;
        }
        g.repeatIn[i] -= dt;
        if (g.repeatIn[i] <= 0.0f) {
            fire[i] = true;
            g.repeatIn[i] += kRepeatEvery;
        }
    }
    auto on = [&](Key k) { return fire[static_cast<int>(k)]; };

    if (!StyleIn(nodes)) {
        g.focusList = 0;
        g.ringShown = false;
        return;
    }
    // Nothing to move and nothing held: no need to look where the focus could go.
    bool anyKey = false;
    for (Key k : kRepeating) anyKey = anyKey || on(k);
    anyKey = anyKey || on(Key::Home) || on(Key::End);
    bool anyFocus = g.focusList != 0 || g.parked != 0 || g.handOn;
    for (const Button* b : buttons) anyFocus = anyFocus || b->selected_;
    if (!anyKey && !anyFocus) return;
    std::vector<Stop> stops = Stops(nodes);
    // The current focus, if it is still a place the keys can reach; a focus left behind an
    // overlay, or on something gone, is dropped so Enter cannot press it.
    std::optional<Stop> from;
    for (const Stop& s : stops)
        if ((s.button && s.button->selected_ && !g.focusList) ||
            (!s.button && s.list->lifecycle().serial == g.focusList)) {
            from = s;
            break;
        }
    if (!from) {
        // Kept aside while a panel covers it, and handed back once the panel is gone.
        // The first one kept wins: a panel's own focus, dropped as it closes, does not replace it.
        bool any = g.focusList != 0;
        bool parkedLives = false;
        for (Button* b : buttons) parkedLives = parkedLives || b->lifecycle().serial == g.parked;
        for (Button* b : buttons) {
            if (b->selected_ && !parkedLives) g.parked = b->lifecycle().serial;
            any = any || b->selected_;
            b->selected_ = false;
        }
        if (any) ++g.changes;
        g.focusList = 0;
        for (const Stop& s : stops)
            if (g.parked && s.button && s.button->lifecycle().serial == g.parked) {
                s.button->selected_ = true;
                from = s;
                g.parked = 0;
                ++g.changes;
                break;
            }
        // A focus whose button hid itself moves on, to the default button or else the first,
        // so Enter keeps pressing something and the ring stays in sight.
        if (!from && g.handOn && g.ringShown) {
            const Stop* pick = nullptr;
            for (const Stop& s : stops)
                if (s.button && (!pick || (s.button->isDefault && !pick->button->isDefault))) pick = &s;
            if (pick) {
                Focus(*pick, buttons);
                from = *pick;
            }
        }
    }

    g.handOn = false;
    bool shift = Input::GetKey(Key::Shift);
    bool navigated = true;
    const Stop* at = from ? &*from : nullptr;
    if (on(Key::Down) || on(Key::Up))
        MoveVertical(stops, at, on(Key::Down) ? 1 : -1, buttons);
    else if ((on(Key::Left) || on(Key::Right)) && at)
        MoveHorizontal(stops, *at, on(Key::Right) ? 1 : -1, buttons);
    else if (on(Key::Left) || on(Key::Right))
        MoveVertical(stops, nullptr, 1, buttons);
    else if (on(Key::Tab))
        MoveTab(stops, at, shift ? -1 : 1, buttons);
    else if (on(Key::PageUp) || on(Key::PageDown) || on(Key::Home) || on(Key::End))
        Page(nodes, stops, at, pointer,
             on(Key::PageUp)     ? Key::PageUp
             : on(Key::PageDown) ? Key::PageDown
             : on(Key::Home)     ? Key::Home
                                 : Key::End,
             buttons);
    else
        navigated = false;
    if (navigated && !g.ringShown) {
        g.ringShown = true;
        ++g.changes;
    }
}

void UiNavigation::MoveVertical(const std::vector<Stop>& stops, const Stop* from, int down,
                                const std::vector<Button*>& buttons) {
    // Nearest first in the direction: the buttons shown of one list, from a rectangle.
    auto nearest = [&](const UiRect& r, auto&& accept) -> const Stop* {
        const Stop* best = nullptr;
        float bestScore = 0.0f;
        for (const Stop& s : stops) {
            if (!accept(s)) continue;
            float dy = (CentreY(r) - CentreY(s.rect)) * static_cast<float>(down);
            float tolerance = std::min(r.height, s.rect.height) * 0.5f;
            if (dy <= tolerance) continue;
            float score = dy + 2.0f * GapX(r, s.rect);
            if (!best || score < bestScore) best = &s, bestScore = score;
        }
        return best;
    };
    // Entering a list: its first button shown in the direction of travel, else the list itself.
    auto enter = [&](const Stop& list) {
        const Stop* first = nullptr;
        for (const Stop& s : stops)
            if (s.button && s.list == list.list && s.shown &&
                (!first || (CentreY(s.rect) - CentreY(first->rect)) * static_cast<float>(down) > 0.0f))
                first = &s;
        Focus(first ? *first : list, buttons);
    };

    if (!from) {
        // The first key shows the focus: on the default button, else at the top (or bottom).
        const Stop* pick = nullptr;
        for (const Stop& s : stops)
            if (s.button && s.button->isDefault) {
                pick = &s;
                break;
            }
        for (const Stop& s : stops) {
            if (pick) break;
            if (s.button && s.list) continue;  // a list is entered as a whole
            pick = &s;
        }
        if (pick) {
            if (pick->button)
                Focus(*pick, buttons);
            else
                enter(*pick);
        }
        return;
    }

    UiRect leaveFrom = from->rect;
    if (ScrollRect* list = from->list) {
        const Stop* self = nullptr;
        for (const Stop& s : stops)
            if (!s.button && s.list == list) self = &s;
        UiRect view = self ? self->rect : from->rect;
        if (from->button) {
            if (const Stop* next =
                    nearest(from->rect, [&](const Stop& s) { return s.button && s.list == list && s.shown; })) {
                Focus(*next, buttons);
                return;
            }
        } else {
            enter(*from);
            if (!g.focusList) return;  // a button had come into view
        }
        if (list->CanScroll(down)) {
            list->ScrollBy(static_cast<float>(down) * list->stepSize);
            // A focused button that the step takes out of sight hands the focus to its list.
            if (from->button && self && !Within(Ahead(from->rect, *list), view)) Focus(*self, buttons);
            return;
        }
        leaveFrom = view;
    }
    // Out of the list (or from outside): the buttons outside lists and the other lists.
    const Stop* next = nearest(leaveFrom, [&](const Stop& s) {
        return s.button ? !s.list && s.button != from->button : s.list != from->list;
    });
    if (!next) return;
    if (next->button)
        Focus(*next, buttons);
    else
        enter(*next);
}

void UiNavigation::MoveHorizontal(const std::vector<Stop>& stops, const Stop& from, int right,
                                  const std::vector<Button*>& buttons) {
    const Stop* best = nullptr;
    float bestScore = 0.0f;
    for (const Stop& s : stops) {
        if (!s.button || !s.shown || s.button == from.button) continue;
        float dx = (CentreX(s.rect) - CentreX(from.rect)) * static_cast<float>(right);
        if (dx <= 1.0f) continue;
        // A button in the same row comes before any other, however near that one is.
        float gap = GapY(from.rect, s.rect);
        float score = dx + 4.0f * gap + (gap > 0.0f ? 100000.0f : 0.0f);
        if (!best || score < bestScore) best = &s, bestScore = score;
    }
    if (best) Focus(*best, buttons);
}

void UiNavigation::MoveTab(const std::vector<Stop>& stops, const Stop* from, int forward,
                           const std::vector<Button*>& buttons) {
    std::vector<const Stop*> ring;
    for (const Stop& s : stops)
        if (s.button) ring.push_back(&s);
    if (ring.empty()) return;
    const Stop* pick = nullptr;
    if (!from) {
        for (const Stop* s : ring)
            if (s->button->isDefault) pick = s;
        if (!pick) pick = forward > 0 ? ring.front() : ring.back();
    } else if (forward > 0) {
        for (const Stop* s : ring)
            if (s->order > from->order) {
                pick = s;
                break;
            }
        if (!pick) pick = ring.front();
    } else {
        for (auto it = ring.rbegin(); it != ring.rend(); ++it)
            if ((*it)->order < from->order) {
                pick = *it;
                break;
            }
        if (!pick) pick = ring.back();
    }
    Focus(*pick, buttons);
}

void UiNavigation::Page(const std::vector<UiNode>& nodes, const std::vector<Stop>& stops, const Stop* from,
                        Vector2 pointer, Key k, const std::vector<Button*>& buttons) {
    // The list of the focus, else the one under the pointer, else the first one shown.
    ScrollRect* list = from ? from->list : nullptr;
    if (!list) list = ListAt(nodes, pointer);
    for (const Stop& s : stops)
        if (!list && !s.button) list = s.list;
    if (!list) return;
    float page = list->ViewportHeight() * kPageShare;
    if (k == Key::PageUp) list->ScrollBy(-page);
    if (k == Key::PageDown) list->ScrollBy(page);
    if (k == Key::Home) list->ScrollTo(0.0f);
    if (k == Key::End) list->ScrollTo(list->MaxOffset());
    if (from && from->button && from->list == list) {
        for (const Stop& s : stops)
            if (!s.button && s.list == list && !Within(Ahead(from->rect, *list), s.rect)) Focus(s, buttons);
    }
}

void UiNavigation::FocusedButtonWentAway() { g.handOn = true; }

bool UiNavigation::FocusOnList() { return g.focusList != 0; }

const FocusNavigation* UiNavigation::RingStyle(const std::vector<UiNode>& nodes) {
    return g.ringShown ? StyleIn(nodes) : nullptr;
}

bool UiNavigation::RingAround(const UiNode& node) {
    if (!g.ringShown) return false;
    if (g.focusList) {
        const ScrollRect* s = ListOn(*node.object);
        return s && s->lifecycle().serial == g.focusList;
    }
    for (const Button* b : node.object->EachComponent<Button>())
        if (b->IsSelected()) return true;
    return false;
}

std::uint64_t UiNavigation::Signature() { return g.changes; }

void UiNavigation::Reset() { g = State{}; }

}  // namespace engine
