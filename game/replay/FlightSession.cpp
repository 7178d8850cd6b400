#include "game/replay/FlightSession.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "game/replay/FlightRecordFile.h"

namespace {
// Twenty minutes of frames at 60 per second are set aside once, so a flight's frames are noted
// without allocating; a longer flight grows the list now and then.
constexpr std::size_t kReservedFrames = 20 * 60 * 60;
}  // namespace

Steer FlightSession::LiveSteer() {
    if (!engine::Input::GetMouseButton(0)) return Steer::None;
    const float middle = static_cast<float>(engine::Screen::width()) * 0.5f;
    const float x = engine::Input::mousePosition().x;
    if (x < middle) return Steer::Left;
    if (x > middle) return Steer::Right;
    return Steer::Middle;
}

Steer FlightSession::SteerNow() {
    // In a replay once the record has run out, and in a paused frame: nobody steers.
    if (mode_ == Mode::Replaying) return framePending_ ? pending_.steer : Steer::None;
    // A recorded frame steers as it was noted, so the record holds what the rocket did.
    if (mode_ == Mode::Recording && framePending_) return pending_.steer;
    return LiveSteer();
}

float FlightSession::OnStep(float scaledDeltaTime) {
    framePending_ = false;
    if (mode_ == Mode::Recording && !ended_) {
        // The first paused frame is kept: its updates see where the last frame's end left the
        // camera and may act on it. Further paused frames see nothing new and are left out, so
        // a long pause costs one frame.
        const bool pausedBefore = !current_.frames.empty() && current_.frames.back().step <= 0.0f;
        if (scaledDeltaTime > 0.0f || !pausedBefore) {
            pending_ = FlightFrame{.step = scaledDeltaTime > 0.0f ? scaledDeltaTime : 0.0f, .steer = LiveSteer()};
            framePending_ = true;
        }
    } else if (mode_ == Mode::Replaying && cursor_ < current_.frames.size()) {
        // Every frame of a replay is one recorded frame, whatever the clock would have run.
        pending_ = current_.frames[cursor_++];
        framePending_ = true;
        return pending_.step;
    }
    return scaledDeltaTime;
}

void FlightSession::BeginScene() {
    framePending_ = false;
    ended_ = false;
    endedFigures_.reset();
    cursor_ = 0;
    if (queued_) {
        mode_ = Mode::Replaying;
        current_ = std::move(*queued_);
        queued_.reset();
        engine::Random::SetState(current_.random);
        engine::World::SetClock(current_.startClock, current_.startFixedClock);
        return;
    }
    mode_ = Mode::Recording;
    current_.frames.clear();
    current_.frames.reserve(kReservedFrames);
    current_.random = engine::Random::GetState();
    current_.startClock = engine::World::Clock();
    current_.startFixedClock = engine::World::FixedClock();
    current_.figures = {};
    current_.start = {};
}

void FlightSession::EndScene() {
    mode_ = Mode::Idle;
    framePending_ = false;
    ended_ = false;
}

void FlightSession::QueueReplay(FlightRecord record, int returnScene) {
    queued_ = std::move(record);
    returnScene_ = returnScene;
}

void FlightSession::NoteStart(const FlightStartValues& values) {
    if (mode_ == Mode::Recording) current_.start = values;
}

void FlightSession::FlightEnded(const FlightFigures& figures) {
    if (ended_ || mode_ == Mode::Idle) return;
    endedFigures_ = figures;
    if (mode_ == Mode::Recording) current_.figures = figures;
    ended_ = true;
}

void FlightSession::EndOfFrame(const FlightFrame& pose) {
    if (mode_ != Mode::Recording || !framePending_) return;
    FlightFrame frame = pose;
    frame.step = pending_.step;
    frame.steer = pending_.steer;
    current_.frames.push_back(frame);
    framePending_ = false;
    if (!ended_) return;
    // The frame of the end is the record's last one.
    if (FlightRecordFile::OfferFlight(current_))
        engine::LogInfo("FlightSession: a new best flight kept (%zu frames)", current_.frames.size());
    mode_ = Mode::Idle;
}

void FlightSession::Reset() {
    mode_ = Mode::Idle;
    current_ = FlightRecord{};
    queued_.reset();
    returnScene_ = 0;
    cursor_ = 0;
    framePending_ = false;
    ended_ = false;
    endedFigures_.reset();
}
