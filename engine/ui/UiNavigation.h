#pragma once
// What the UI does with input beyond clicks: dragging, flinging and wheeling scrolling lists,
// and the keyboard focus of scenes with a FocusNavigation (arrows and Tab move it, the page keys
// and Home/End scroll the list it is in). UiSystem::ProcessInput calls it each frame.
//
// The focus goes to the interactable buttons of the topmost canvas that has any, so a panel
// shown over a scene (a confirmation, the help) keeps the keys to itself. Up and Down go
// through a list in place: into it from above or below, from row to row of the buttons shown,
// scrolling a step where no further button shows, and out at its end. A list with no button in
// view takes the focus itself, so the arrows scroll it. Left and Right move within what shows.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Button;
class FocusNavigation;
class ScrollRect;

class UiNavigation {
public:
    using KeyEdges = bool[static_cast<int>(Key::Count)];

    // Before the buttons take the pointer (canvas units): a press that has turned into a drag of
    // a list is taken from the buttons, so letting go does not click.
    static void TrackDrag(const std::vector<UiNode>& nodes, Vector2 p, const std::vector<Button*>& buttons);
    // After: a press may begin a drag and hides the focus ring, a release ends the drag, the
    // wheel turns the list under the pointer.
    static void PointerEdges(const std::vector<UiNode>& nodes, bool pressed, bool released, Vector2 p);
    // The keys that went down this frame (held ones repeat after a moment); the page keys turn
    // the list of the focus, else the one under the pointer (canvas units).
    static void Keys(const std::vector<UiNode>& nodes, const std::vector<Button*>& buttons, const KeyEdges& went,
                     Vector2 pointer);

    // The focused button stopped taking presses (a pressed offer hides itself): with the ring
    // shown, the next frame's keys hand the focus on to the default button, or else the first.
    static void FocusedButtonWentAway();
    // The focus rests on a list itself, so Enter has nothing to press.
    static bool FocusOnList();
    // The look of the focus ring while it shows (null while hidden), and whether it goes
    // around this node.
    static const FocusNavigation* RingStyle(const std::vector<UiNode>& nodes);
    static bool RingAround(const UiNode& node);
    // Changes whenever the ring moves, shows or hides (for the skip-identical-frames check).
    static std::uint64_t Signature();
    // Forgets drags, focus and held keys (a new run, a test).
    static void Reset();

private:
    struct Stop;
    static std::vector<Stop> Stops(const std::vector<UiNode>& nodes);
    static void Focus(const Stop& stop, const std::vector<Button*>& buttons);
    static void MoveVertical(const std::vector<Stop>& stops, const Stop* from, int down,
                             const std::vector<Button*>& buttons);
    static void MoveHorizontal(const std::vector<Stop>& stops, const Stop& from, int right,
                               const std::vector<Button*>& buttons);
    static void MoveTab(const std::vector<Stop>& stops, const Stop* from, int forward,
                        const std::vector<Button*>& buttons);
    static void Page(const std::vector<UiNode>& nodes, const std::vector<Stop>& stops, const Stop* from,
                     Vector2 pointer, Key k, const std::vector<Button*>& buttons);
};

}  // namespace engine
