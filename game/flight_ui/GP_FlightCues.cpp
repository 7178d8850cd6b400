#include "game/flight_ui/GP_FlightCues.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Text.h"
#include "game/flight/RocketMovement.h"
#include "game/flight_ui/GP_PauseMenu.h"
#include "game/progression/GLB_Records.h"
#include "game/replay/FlightSession.h"

namespace {
void SetActive(engine::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}
// The rocket's object is deactivated when the flight ends.
bool Flying(const RocketMovement* rocket) { return rocket && rocket->gameObject().activeInHierarchy(); }
}  // namespace

void GP_OutOfFuelCue::Start() { SetActive(cue, false); }

void GP_OutOfFuelCue::Update() {
    if (!rocket) return;
    const bool dry = rocket->NoFuel && Flying(rocket);
    if (dry && !wasDry_) {
        SetActive(cue, true);
        showLeft_ = showTime;
    }
    wasDry_ = dry;
    if (showLeft_ <= 0.0f) return;
    showLeft_ -= engine::Time::deltaTime;
    // A fuel bonus that ends the drought, or the end of the flight, takes the cue away at once.
    if (!dry || showLeft_ <= 0.0f) {
        showLeft_ = 0.0f;
        SetActive(cue, false);
    }
}

void GP_OutOfFuelCue::DumpFields(engine::FieldWriter& w) const { w.Field("showing", showLeft_ > 0.0f); }

void GP_SteeringHint::Start() { SetActive(hint, false); }

void GP_SteeringHint::Update() {
    switch (state_) {
        case State::Undecided: {
            // The records are read at the records service's first start; until then nobody knows.
            const GLB_Records* records = GLB_Records::instance;
            // A replay is watched, not steered.
            if (!records || FlightSession::Replaying()) {
                state_ = State::Done;
            } else if (records->RecordsLoaded) {
                state_ = records->MaxHightReached > 0 ? State::Done : State::Showing;
                SetActive(hint, state_ == State::Showing);
            }
            break;
        }
        case State::Showing: {
            if (text) {
                const bool pad = engine::Input::lastDevice() == engine::InputDevice::Pad;
                const char* wanted = pad ? kPad : kTouchAndKeys;
                if (text->text != wanted) text->text = wanted;
            }
            // Arrows pressed to move the focus on the pause panel steer nothing.
            const bool steering =
                rocket && rocket->MoveShip && !GP_PauseMenu::GameIsPaused && engine::Input::GetMouseButton(0);
            if (steering || !Flying(rocket)) Finish();
            break;
        }
        case State::Done: break;
    }
}

void GP_SteeringHint::Finish() {
    state_ = State::Done;
    SetActive(hint, false);
}

void GP_SteeringHint::DumpFields(engine::FieldWriter& w) const {
    w.Field("showing", state_ == State::Showing);
    w.Field("forPad", text && text->text == kPad);
}
