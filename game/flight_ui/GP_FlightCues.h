#pragma once
// Short messages over the HUD that tell a player what the flight is doing:
// - GP_OutOfFuelCue: "Out of fuel" for a moment when the tank runs dry;
// - GP_SteeringHint: before the very first flight (no height record yet), how to steer, until
//   the player first steers.
// They only watch the rocket, whose object goes when the flight ends; they change no rule and no
// number of the flight.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class RocketMovement;

class GP_OutOfFuelCue : public engine::Component {
public:
    SKY_COMPONENT(GP_OutOfFuelCue)

    RocketMovement* rocket = nullptr;
    engine::GameObject* cue = nullptr;
    float showTime = 2.5f;  // seconds of game time

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

private:
    bool wasDry_ = false;
    float showLeft_ = 0.0f;
};

class GP_SteeringHint : public engine::Component {
public:
    SKY_COMPONENT(GP_SteeringHint)

    RocketMovement* rocket = nullptr;
    engine::GameObject* hint = nullptr;

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    enum class State { Undecided, Showing, Done };
    State state() const { return state_; }

private:
    void Finish();
    State state_ = State::Undecided;
};
