/*
 * Clears held input and pointer state first, then counts one focus loss.
 */
#include "engine/platform/AppFocus.h"

#include "engine/platform/Input.h"
#include "engine/platform/PointerEvents.h"

namespace engine {

void AppFocus::LookAway() {
    Input::Reset();
    PointerEvents::Reset();
    NotifyFocusLost();
}

}  // namespace engine
