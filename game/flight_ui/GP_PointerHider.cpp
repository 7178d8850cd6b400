/*
 * Works out each frame whether a flight is running, from the rocket's active state and the static
 * pause flag, and tells the app; OnDisable withdraws the request, as Update then stops.
 */
#include "game/flight_ui/GP_PointerHider.h"

#include "engine/app/App.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/GameObject.h"
#include "game/flight/RocketMovement.h"
#include "game/flight_ui/GP_PauseMenu.h"

void GP_PointerHider::Update() {
    const bool flying = rocket && rocket->gameObject().activeInHierarchy() && !GP_PauseMenu::GameIsPaused;
    engine::App::SetPointerHidesForKeys(flying);
}

void GP_PointerHider::OnDisable() { engine::App::SetPointerHidesForKeys(false); }

void GP_PointerHider::DumpFields(engine::FieldWriter& w) const {
    w.Field("pointerHidden", engine::App::pointerHidden());
}
