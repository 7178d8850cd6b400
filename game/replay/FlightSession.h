#pragma once
// What the game-play scene does with flight records: every flight is recorded from its first
// frame and, when it ends higher than the kept best, kept; a flight started as a replay is fed
// its record's steps and steering instead, with the player's input ignored.
//
// The world's step hook (installed by the game's start-up) comes here first in every frame;
// the flight's track component notes the rocket's pose at the frame's end.
#include <optional>

#include "game/replay/FlightRecord.h"

class FlightSession {
public:
    enum class Mode { Idle, Recording, Replaying };

    // The world's step hook: notes the frame's step and steering, or puts the recorded ones in.
    static float OnStep(float scaledDeltaTime);
    // The game-play scene's set-up calls this before anything else, before any number is drawn.
    static void BeginScene();
    // The scene is left: a flight that did not end is not kept.
    static void EndScene();
    // The next game-play scene replays `record`; its way out leads to `returnScene`.
    static void QueueReplay(FlightRecord record, int returnScene);

    static Mode mode() { return mode_; }
    static bool Replaying() { return mode_ == Mode::Replaying; }
    static int ReturnScene() { return returnScene_; }
    // The game clock when the flight's scene began: its flight time is measured from there.
    static double StartClock() { return current_.startClock; }
    // What the rocket steers by in this frame: the record's in a replay, the player's otherwise.
    static Steer SteerNow();
    // The player's steering now: the pointer or keys on the left or right half of the screen.
    static Steer LiveSteer();

    // The values a replay starts from (null outside a replay).
    static const FlightStartValues* ReplayStart() { return Replaying() ? &current_.start : nullptr; }
    // The controller took these from the profile (recorded with the flight).
    static void NoteStart(const FlightStartValues& values);
    // The tally's figures, at the end of the flight.
    static void FlightEnded(const FlightFigures& figures);
    // The end of each frame, with the rocket's pose then.
    static void EndOfFrame(const FlightFrame& pose);

    // The replayed flight ended and every recorded frame ran (figures then as recorded?).
    static bool ReplayDone() { return Replaying() && ended_ && cursor_ >= current_.frames.size(); }
    static const FlightRecord& Current() { return current_; }
    static const std::optional<FlightFigures>& EndedFigures() { return endedFigures_; }
    // Forgets everything (a new run, a test).
    static void Reset();

private:
    static inline Mode mode_ = Mode::Idle;
    static inline FlightRecord current_;
    static inline std::optional<FlightRecord> queued_;
    static inline int returnScene_ = 0;
    static inline std::size_t cursor_ = 0;  // the next recorded frame to replay
    static inline bool framePending_ = false;
    static inline FlightFrame pending_;
    static inline bool ended_ = false;
    static inline std::optional<FlightFigures> endedFigures_;
};
