// Feeds arbitrary bytes to the flight record reader. It must never crash or read out of bounds,
// and whatever it accepts must write back as the very same bytes.
//
// Inputs whose first byte has its top bit set are edits of a real record, sealed again with a
// fresh checksum afterwards: random bytes never get past the checksum, edits reach the checks
// of every value behind it.
#include <cstdlib>
#include <vector>

#include "game/replay/FlightRecord.h"

namespace {

std::vector<std::uint8_t> SampleBytes() {
    FlightRecord r;
    r.random = {12345, 67891};
    r.startClock = 2.5;
    r.startFixedClock = 2.48;
    r.start = {.MaxHealth = 5,
               .HealthAddValue = 3,
               .MaxFuel = 127,
               .FuelAdd = 10,
               .FuelConsumption = 9.27f,
               .MaxSpeed = 200,
               .BlackCloudSpeed = 100,
               .BlackHoleSpeed = 50,
               .wingsSpeed = 400,
               .BoosterIncrease = 2,
               .CoinsAddValue = 5,
               .AdvertisementReward = 50};
    r.figures = {.MaxHeight = 11, .CoinsCollected = 16, .EnemiesHit = 1, .DamageTaken = 2, .FlightTime = 20};
    for (int i = 0; i < 8; ++i)
        r.frames.push_back({.step = 1.0f / 60.0f,
                            .steer = static_cast<Steer>(i % 4),
                            .flame = true,
                            .rocketActive = i < 7,
                            .x = 0.5f * static_cast<float>(i),
                            .y = static_cast<float>(i)});
    return r.Encode();
}

std::vector<std::uint8_t> EditedRecord(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::uint8_t> sample = SampleBytes();
    std::vector<std::uint8_t> bytes = sample;
    // Edits of three bytes each: position (two bytes) and value.
    for (std::size_t at = 1; at + 3 <= size; at += 3) {
        const std::size_t position = ((std::size_t(data[at]) << 8) | data[at + 1]) % bytes.size();
        bytes[position] = data[at + 2];
    }
    const std::uint32_t crc = Crc32(bytes.data(), bytes.size() - 4);
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes =
        size > 0 && (data[0] & 0x80) != 0 ? EditedRecord(data, size) : std::vector<std::uint8_t>(data, data + size);
    std::string whyNot;
    std::optional<FlightRecord> record = FlightRecord::Decode(bytes.data(), bytes.size(), whyNot);
    if (record && record->Encode() != bytes) std::abort();
    if (!record && whyNot.empty()) std::abort();
    return 0;
}
