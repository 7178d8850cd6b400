#pragma once
// Short messages over the HUD that tell a player what the flight is doing:
// - GP_OutOfFuelCue: "Out of fuel" for a moment when the tank runs dry;
// - GP_SteeringHint: before the very first flight (no height record yet), how to steer, until
//   the player first steers; it names the pad's controls while a pad was the last thing used.
// They only watch the rocket, whose object goes when the flight ends; they change no rule and no
// number of the flight.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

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
    engine::Text* text = nullptr;

    static constexpr const char* kTouchAndKeys = "Hold the left or right half to steer\nor use the \u2190 \u2192 keys";
    static constexpr const char* kPad = "Push the stick or the d-pad\nleft or right to steer";

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    enum class State { Undecided, Showing, Done };
    State state() const { return state_; }

private:
    void Finish();
    State state_ = State::Undecided;
};
