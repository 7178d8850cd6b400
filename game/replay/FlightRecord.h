#pragma once
// One flight as it was flown: everything that shaped it from the scene's first frame (the
// generator's state, the game clock, the values the rocket started with) and, for every frame,
// its time step, the steering held and where the rocket was at its end (a pause is kept as one
// frame of step 0: the frames after it see nothing new).
// Fed back frame by frame, a record flies the same flight again to the last digit; its poses
// are the path of the ghost that later flights race.
//
// On disk (little-endian): "SKYFLREC", a version, the generator, the two clocks, the start values, the figures the
// tally showed, the frame count, the frames (17 bytes each) and a CRC-32 of everything before it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"

enum class Steer : std::uint8_t { None = 0, Left = 1, Right = 2, Middle = 3 };

// What the controller and the rocket read from the profile when the flight started.
struct FlightStartValues {
    float MaxHealth = 0.0f;
    std::int32_t HealthAddValue = 0;
    std::int32_t MaxFuel = 0;
    float FuelAdd = 0.0f;
    float FuelConsumption = 0.0f;
    std::int32_t MaxSpeed = 0;
    std::int32_t BlackCloudSpeed = 0;
    std::int32_t BlackHoleSpeed = 0;
    float wingsSpeed = 0.0f;
    std::int32_t BoosterIncrease = 0;
    std::int32_t CoinsAddValue = 0;
    std::int32_t AdvertisementReward = 0;
    bool rocketWithAd = false;
    bool operator==(const FlightStartValues&) const = default;
};

// The figures of the end-of-flight tally.
struct FlightFigures {
    std::int32_t MaxHeight = 0;
    std::int32_t CoinsCollected = 0;
    std::int32_t EnemiesHit = 0;
    std::int32_t DamageTaken = 0;
    std::int32_t FlightTime = 0;
    bool operator==(const FlightFigures&) const = default;
};

struct FlightFrame {
    float step = 0.0f;  // the scaled game-time step the frame ran (0 while paused)
    Steer steer = Steer::None;
    bool flame = false;                         // the rocket's flame showed at the frame's end
    bool rocketActive = false;                  // false once the rocket has exploded
    float x = 0.0f, y = 0.0f, rotation = 0.0f;  // the rocket's body at the frame's end
    bool operator==(const FlightFrame&) const = default;
};

struct FlightRecord {
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::size_t kFrameBytes = 17;
    static constexpr std::size_t kHeaderBytes = 8 + 4 + 8 + 8 + 8 + 8 + 13 * 4 + 5 * 4 + 4;
    // Several hours of frames; anything larger is not a record of ours.
    static constexpr std::size_t kMaxFrames = 2'000'000;

    engine::Random::State random{};
    double startClock = 0.0;       // the game clock at the flight's start
    double startFixedClock = 0.0;  // and the time of the last physics step then
    FlightStartValues start;
    FlightFigures figures;
    std::vector<FlightFrame> frames;

    std::vector<std::uint8_t> Encode() const;
    // The record, or nothing with `whyNot` saying what is wrong: not a record, a newer version,
    // damaged (checksum, length), or values no flight can have.
    static std::optional<FlightRecord> Decode(const std::uint8_t* bytes, std::size_t size, std::string& whyNot);
    bool operator==(const FlightRecord& o) const {
        return random.state == o.random.state && random.inc == o.random.inc && startClock == o.startClock &&
               startFixedClock == o.startFixedClock && start == o.start && figures == o.figures && frames == o.frames;
    }
};

std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t size);
