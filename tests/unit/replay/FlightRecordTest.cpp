// The flight record on disk: what is written reads back the same, and anything damaged, foreign,
// newer or impossible is refused. The best flight's file is replaced only by a higher flight, an
// unreadable one is moved aside and never written over, and a reset removes it.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "../progression/TemporaryFolder.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFiles.h"
#include "game/replay/FlightRecord.h"
#include "game/replay/FlightRecordFile.h"

namespace {

// Makes a record that Decode accepts, the same one for the same arguments, so tests can build it
// again to compare. Tests vary the frame count to tell apart records whose height alone would not
// show which one was kept.
FlightRecord SampleRecord(int frames, std::int32_t maxHeight = 42) {
    FlightRecord r;
    r.random = {0x0123456789abcdefULL, 0x1111111111111111ULL | 1u};
    r.startClock = 3.75;
    // Slightly behind startClock: a physics clock ahead of the frame clock is refused as a bad
    // start value.
    r.startFixedClock = 3.74;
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
               .AdvertisementReward = 50,
               .rocketWithAd = true};
    r.figures = {.MaxHeight = maxHeight, .CoinsCollected = 57, .EnemiesHit = 3, .DamageTaken = 4, .FlightTime = 21};
    const Steer steers[] = {Steer::None, Steer::Left, Steer::Right, Steer::Middle};
    // Steps differ from frame to frame: frame 0 lasts 1/60 s, frame 1 a millisecond more, frame 2
    // nothing. Steer runs through its four values, flame alternates, and rocketActive drops only
    // in the last frame, so from four frames on each field takes more than one value.
    for (int i = 0; i < frames; ++i)
        r.frames.push_back({.step = i == 2 ? 0.0f : 1.0f / 60.0f + static_cast<float>(i % 3) * 0.001f,  // 0: paused
                            .steer = steers[i % 4],
                            .flame = i % 2 == 0,
                            .rocketActive = i + 1 < frames,
                            .x = 0.1f * static_cast<float>(i),
                            .y = -0.71f + static_cast<float>(i),
                            .rotation = -181.5f + static_cast<float>(i)});
    return r;
}

std::optional<FlightRecord> Decode(const std::vector<std::uint8_t>& bytes, std::string& why) {
    return FlightRecord::Decode(bytes.data(), bytes.size(), why);
}

// Puts a fresh checksum on bytes changed on purpose, so only the value itself is wrong.
void Reseal(std::vector<std::uint8_t>& bytes) {
    // The checksum covers everything but the last four bytes, which hold it with the low byte
    // first.
    const std::uint32_t crc = Crc32(bytes.data(), bytes.size() - 4);
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + static_cast<size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
}

// Overwrites four bytes with the float's bit pattern, low byte first whatever the machine's own
// order. The checksum is stale afterwards until Reseal runs.
void PutF32(std::vector<std::uint8_t>& bytes, size_t at, float v) {
    const auto u = std::bit_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

}  // namespace

TEST(FlightRecord, ReadsBackExactlyWhatWasWritten) {
    const FlightRecord original = SampleRecord(9);
    const std::vector<std::uint8_t> bytes = original.Encode();
    // The 4 is the checksum behind the last frame.
    EXPECT_EQ(bytes.size(), FlightRecord::kHeaderBytes + 9 * FlightRecord::kFrameBytes + 4);
    std::string why;
    std::optional<FlightRecord> back = Decode(bytes, why);
    ASSERT_TRUE(back) << why;
    EXPECT_TRUE(*back == original);
}

TEST(FlightRecord, DamageAtAnyByteIsRefused) {
    const std::vector<std::uint8_t> good = SampleRecord(6).Encode();
    // The three masks flip the lowest bit, the highest bit and all bits. None is zero, so the byte
    // really changes, and the positions include the checksum's own bytes.
    for (size_t at = 0; at < good.size(); ++at)
        for (std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
            std::vector<std::uint8_t> bad = good;
            bad[at] ^= flip;
            std::string why;
            EXPECT_FALSE(Decode(bad, why)) << "byte " << at << " ^ " << int(flip);
            EXPECT_FALSE(why.empty());
        }
}

TEST(FlightRecord, ACutOrLengthenedFileIsRefused) {
    const std::vector<std::uint8_t> good = SampleRecord(4).Encode();
    // Each length from nothing up to one byte short is tried on the same buffer, so cuts fall
    // inside the header, between frames and inside the checksum.
    for (size_t size = 0; size < good.size(); ++size) {
        std::string why;
        EXPECT_FALSE(FlightRecord::Decode(good.data(), size, why)) << "cut at " << size;
    }
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    // The new checksum takes the last four bytes, so the first byte of the old one is left behind
    // as a surplus data byte. The checksum is then right and only the length is wrong.
    Reseal(longer);
    std::string why;
    EXPECT_FALSE(Decode(longer, why));
}

TEST(FlightRecord, ValuesNoFlightHasAreRefusedEvenWithAGoodChecksum) {
    const size_t firstFrame = FlightRecord::kHeaderBytes;
    // MaxHealth follows 8 opening bytes, a 4-byte version and 32 bytes for two 64-bit generator
    // words and two clocks, so it lies at byte 44.
    const size_t maxHealth = 8 + 4 + 32;
    // Twelve 4-byte start values come before the rocketWithAd byte, which puts it at 44 + 48 = 92.
    // A start value added or removed in the format moves this offset.
    const size_t withAd = maxHealth + 12 * 4;
    struct Case {
        const char* what;
        void (*spoil)(std::vector<std::uint8_t>&, size_t firstFrame, size_t maxHealth, size_t withAd);
        const char* says;
    };
    // The lambdas capture nothing, so they convert to plain function pointers and get the offsets
    // as arguments. Within a frame the step is at 0, the bit field at 4 and x at 5. Byte h - 1 is
    // the top byte of the fixed clock: 0x7F there turns 3.74 into an enormous but finite number,
    // far past the clock.
    const Case cases[] = {
        {"a newer version", [](auto& b, size_t, size_t, size_t) { b[8] = 2; }, "newer version"},
        {"a step backwards", [](auto& b, size_t f, size_t, size_t) { PutF32(b, f, -0.01f); }, "frame"},
        {"a step longer than a frame can be", [](auto& b, size_t f, size_t, size_t) { PutF32(b, f, 0.5f); }, "frame"},
        {"a NaN position",
         [](auto& b, size_t f, size_t, size_t) { PutF32(b, f + 5, std::numeric_limits<float>::quiet_NaN()); }, "frame"},
        {"unknown frame bits", [](auto& b, size_t f, size_t, size_t) { b[f + 4] |= 0x40; }, "frame"},
        {"no health", [](auto& b, size_t, size_t h, size_t) { PutF32(b, h, 0.0f); }, "start values"},
        {"a health too large to count", [](auto& b, size_t, size_t h, size_t) { PutF32(b, h, 3.0e38f); },
         "start values"},
        {"a start flag that is no flag", [](auto& b, size_t, size_t, size_t a) { b[a] = 7; }, "start values"},
        {"a physics step after the clock", [](auto& b, size_t, size_t h, size_t) { b[h - 1] = 0x7F; }, "start values"},
    };
    const std::vector<std::uint8_t> good = SampleRecord(3).Encode();
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bad = good;
        c.spoil(bad, firstFrame, maxHealth, withAd);
        // Without this the stale checksum alone would be a reason to refuse, and the value check
        // would go untested.
        Reseal(bad);
        std::string why;
        EXPECT_FALSE(Decode(bad, why)) << c.what;
        // The reason is checked too, so a case cannot pass by being refused for something else.
        EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
    }
}

TEST(FlightRecord, TheGeneratorDrawsTheSameAfterItsStateIsPutBack) {
    engine::Random::InitState(77);
    // One draw moves the generator on, so the saved state is one from mid-sequence and not just a
    // fresh seed.
    engine::Random::Range(0, 10);
    const engine::Random::State saved = engine::Random::GetState();
    // Values in braces are evaluated left to right, so both arrays draw in the same order: a unit
    // value, a float range, an int range.
    const float first[] = {engine::Random::value(), engine::Random::Range(-3.0f, 3.0f),
                           static_cast<float>(engine::Random::Range(0, 1000))};
    // Another seed in between, so the equal draws can only come from SetState.
    engine::Random::InitState(5);
    engine::Random::SetState(saved);
    const float again[] = {engine::Random::value(), engine::Random::Range(-3.0f, 3.0f),
                           static_cast<float>(engine::Random::Range(0, 1000))};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(first[i], again[i]);
}

// Gives each test its own empty folder. FlightRecordFile is used through static calls and keeps
// the best flight between them, so Reset has to run around each test or one test's record would
// show up in the next. Reset only forgets what is in memory; Remove deletes the file.
class BestFlightFile : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFiles::SetFolder(folder.path);
        FlightRecordFile::Reset();
    }
    void TearDown() override {
        FlightRecordFile::Reset();
        engine::DataFiles::SetFolder("");
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next call reads it.
    void WriteRaw(const std::string& text) { std::ofstream(FlightRecordFile::Path(), std::ios::binary) << text; }
    // Destroyed after TearDown has run, when DataFiles no longer points into it.
    TemporaryFolder folder;
};

TEST_F(BestFlightFile, OnlyAHigherFlightReplacesTheKeptOne) {
    EXPECT_TRUE(FlightRecordFile::OfferFlight(SampleRecord(3, 20)));
    EXPECT_FALSE(FlightRecordFile::OfferFlight(SampleRecord(5, 20)));  // equal is no new best
    EXPECT_FALSE(FlightRecordFile::OfferFlight(SampleRecord(5, 19)));
    EXPECT_TRUE(FlightRecordFile::OfferFlight(SampleRecord(4, 21)));
    FlightRecordFile::Reset();  // read again from the disk
    ASSERT_NE(FlightRecordFile::Best(), nullptr);
    EXPECT_TRUE(*FlightRecordFile::Best() == SampleRecord(4, 21));
    // Replacing the record leaves no second file behind, neither a temporary nor an older copy.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"best-flight.rec"}));
}

TEST_F(BestFlightFile, AnUnreadableFileIsMovedAsideAndNeverWrittenOver) {
    // At 23 characters the text is shorter than the header alone, so it cannot decode.
    WriteRaw("SKYFLREC but not really");
    EXPECT_EQ(FlightRecordFile::Best(), nullptr);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"best-flight.rec.unreadable-1"}));
    // With the bad file aside there is no best flight, so even a height of 5 is taken.
    EXPECT_TRUE(FlightRecordFile::OfferFlight(SampleRecord(3, 5)));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"best-flight.rec", "best-flight.rec.unreadable-1"}));
    std::ifstream aside(folder.path + "/best-flight.rec.unreadable-1");
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, "SKYFLREC but not really");
}

TEST_F(BestFlightFile, TheResetOfProgressRemovesIt) {
    ASSERT_TRUE(FlightRecordFile::OfferFlight(SampleRecord(3, 30)));
    FlightRecordFile::Remove();
    // No Reset comes between, so Remove must clear the record in memory as well as the file.
    EXPECT_EQ(FlightRecordFile::Best(), nullptr);
    EXPECT_TRUE(folder.Names().empty());
    // After a reset any flight is the best again.
    EXPECT_TRUE(FlightRecordFile::OfferFlight(SampleRecord(3, 1)));
}
