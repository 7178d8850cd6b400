/*
 * Turns a flight record into bytes and back. Encode writes the fields in a fixed order through
 * Writer and ends with a checksum; Decode reads them in the same order through Reader, so a change
 * to one must be matched in the other and in the header's size constants. Decode checks from the
 * outside in: magic, minimum size, version, checksum, frame count against length, then the values
 * themselves. It returns a record only when all of these pass, otherwise a reason in whyNot.
 */
#include "game/replay/FlightRecord.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

// The same bits seen as another type of the same size: floats to their stored integers and back
// (the browser build's library has no std::bit_cast).
template <typename To, typename From>
To SameBits(From value) {
    static_assert(sizeof(To) == sizeof(From));
    To out{};
    std::memcpy(&out, &value, sizeof out);
    return out;
}

constexpr char kMagic[8] = {'S', 'K', 'Y', 'F', 'L', 'R', 'E', 'C'};
// Two bits hold the four Steer values; the flame and active flags take the next two bits of the
// same byte.
constexpr std::uint8_t kSteerMask = 0x03;
constexpr std::uint8_t kFlameBit = 0x04;
constexpr std::uint8_t kActiveBit = 0x08;
constexpr std::uint8_t kKnownBits = kSteerMask | kFlameBit | kActiveBit;
// No frame runs longer than the engine's largest step (1/3 s).
constexpr float kLongestStep = 1.0f / 3.0f;
// Upgrade-derived values stay far below this; larger ones would overflow the flight's sums.
constexpr float kLargestValue = 1.0e6f;
constexpr float kFarthest = 1.0e7f;  // world units a rocket could ever reach

// Writes integers lowest byte first by shifting, so the bytes are the same whatever the machine's
// own byte order. Floats go through their bit patterns and come back exactly.
class Writer {
public:
    void U8(std::uint8_t v) { out.push_back(v); }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v) { U32(SameBits<std::uint32_t>(v)); }
    void F64(double v) { U64(SameBits<std::uint64_t>(v)); }
    std::vector<std::uint8_t> out;
};

// Reads what Writer wrote. A read that runs past the end yields 0 and does not move, so callers
// must check the size themselves to tell a missing value from a real zero.
class Reader {
public:
    Reader(const std::uint8_t* bytes, std::size_t size) : p_(bytes), left_(size) {}
    // Take has already stepped forward, so the value lies just behind p_.
    std::uint8_t U8() { return Take(1) ? p_[-1] : 0; }
    std::uint32_t U32() {
        if (!Take(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p_[i - 4]) << (8 * i);
        return v;
    }
    std::uint64_t U64() {
        // The low half was written first; two separate statements keep the reads in that order.
        std::uint64_t lo = U32();
        std::uint64_t hi = U32();
        return lo | (hi << 32);
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32() { return SameBits<float>(U32()); }
    double F64() { return SameBits<double>(U64()); }

private:
    bool Take(std::size_t n) {
        if (left_ < n) return false;
        p_ += n;
        left_ -= n;
        return true;
    }
    const std::uint8_t* p_;
    std::size_t left_;
};

bool InRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }
bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

// Maximum health and maximum fuel must be at least 1; the other values may be 0, but none may be
// negative.
bool SaneStart(const FlightStartValues& s) {
    const auto big = static_cast<std::int32_t>(kLargestValue);
    return InRange(s.MaxHealth, 1.0f, kLargestValue) && InRange(s.HealthAddValue, 0, big) &&
           InRange(s.MaxFuel, 1, big) && InRange(s.FuelAdd, 0.0f, kLargestValue) &&
           InRange(s.FuelConsumption, 0.0f, kLargestValue) && InRange(s.MaxSpeed, 0, big) &&
           InRange(s.BlackCloudSpeed, 0, big) && InRange(s.BlackHoleSpeed, 0, big) &&
           InRange(s.wingsSpeed, 0.0f, kLargestValue) && InRange(s.BoosterIncrease, 0, big) &&
           InRange(s.CoinsAddValue, 0, big) && InRange(s.AdvertisementReward, 0, big);
}

bool SaneFrame(const FlightFrame& f) {
    // A step of 0 is a paused frame.
    return InRange(f.step, 0.0f, kLongestStep) && InRange(f.x, -kFarthest, kFarthest) &&
           InRange(f.y, -kFarthest, kFarthest) && std::isfinite(f.rotation);
}

}  // namespace

std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t size) {
    // Built on the first call and kept; each entry is the effect of one byte value pushed through
    // the eight bit steps of the reflected CRC-32 polynomial.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> FlightRecord::Encode() const {
    Writer w;
    // The exact final size: 120 header bytes, 17 per frame and 4 for the checksum, so one frame
    // makes 141.
    w.out.reserve(kHeaderBytes + frames.size() * kFrameBytes + 4);
    for (char c : kMagic) w.U8(static_cast<std::uint8_t>(c));
    w.U32(kVersion);
    w.U64(random.state);
    w.U64(random.inc);
    w.F64(startClock);
    w.F64(startFixedClock);
    w.F32(start.MaxHealth);
    w.I32(start.HealthAddValue);
    w.I32(start.MaxFuel);
    w.F32(start.FuelAdd);
    w.F32(start.FuelConsumption);
    w.I32(start.MaxSpeed);
    w.I32(start.BlackCloudSpeed);
    w.I32(start.BlackHoleSpeed);
    w.F32(start.wingsSpeed);
    w.I32(start.BoosterIncrease);
    w.I32(start.CoinsAddValue);
    w.I32(start.AdvertisementReward);
    // Stored as a full 32-bit integer, the last of the 13 four-byte start values counted in
    // kHeaderBytes.
    w.I32(start.rocketWithAd ? 1 : 0);
    w.I32(figures.MaxHeight);
    w.I32(figures.CoinsCollected);
    w.I32(figures.EnemiesHit);
    w.I32(figures.DamageTaken);
    w.I32(figures.FlightTime);
    w.U32(static_cast<std::uint32_t>(frames.size()));
    for (const FlightFrame& f : frames) {
        w.F32(f.step);
        // Steering right (2) with the flame on (4) and the rocket active (8) is stored as 14.
        w.U8(static_cast<std::uint8_t>(static_cast<std::uint8_t>(f.steer) | (f.flame ? kFlameBit : 0) |
                                       (f.rocketActive ? kActiveBit : 0)));
        w.F32(f.x);
        w.F32(f.y);
        w.F32(f.rotation);
    }
    // The checksum is computed before its own bytes are appended, so it covers everything ahead of
    // it, the magic included.
    w.U32(Crc32(w.out.data(), w.out.size()));
    // The buffer is a member of w, so a plain return would copy it.
    return std::move(w.out);
}

std::optional<FlightRecord> FlightRecord::Decode(const std::uint8_t* bytes, std::size_t size, std::string& whyNot) {
    if (size < sizeof kMagic || std::memcmp(bytes, kMagic, sizeof kMagic) != 0) {
        whyNot = "not a flight record";
        return std::nullopt;
    }
    Reader r(bytes + sizeof kMagic, size - sizeof kMagic);
    // From here on the header reads below cannot run short.
    if (size < kHeaderBytes + 4) {
        whyNot = "a flight record cut short";
        return std::nullopt;
    }
    // Checked ahead of the checksum and length, so a file from a later version is reported as
    // newer and not as damaged.
    const std::uint32_t version = r.U32();
    if (version != kVersion) {
        whyNot = version > kVersion ? "a flight record of a newer version (" + std::to_string(version) + ")"
                                    : "a flight record of an unknown version";
        return std::nullopt;
    }
    std::uint32_t stored = 0;
    for (int i = 0; i < 4; ++i)
        stored |= static_cast<std::uint32_t>(bytes[size - 4 + static_cast<std::size_t>(i)]) << (8 * i);
    if (Crc32(bytes, size - 4) != stored) {
        whyNot = "a damaged flight record (its checksum does not match)";
        return std::nullopt;
    }

    FlightRecord rec;
    rec.random.state = r.U64();
    rec.random.inc = r.U64();
    rec.startClock = r.F64();
    rec.startFixedClock = r.F64();
    FlightStartValues& s = rec.start;
    s.MaxHealth = r.F32();
    s.HealthAddValue = r.I32();
    s.MaxFuel = r.I32();
    s.FuelAdd = r.F32();
    s.FuelConsumption = r.F32();
    s.MaxSpeed = r.I32();
    s.BlackCloudSpeed = r.I32();
    s.BlackHoleSpeed = r.I32();
    s.wingsSpeed = r.F32();
    s.BoosterIncrease = r.I32();
    s.CoinsAddValue = r.I32();
    s.AdvertisementReward = r.I32();
    // Kept as an integer until the check below, so that a value other than 0 or 1 is refused and
    // not silently read as false.
    const std::int32_t withAd = r.I32();
    s.rocketWithAd = withAd == 1;
    FlightFigures& fig = rec.figures;
    fig.MaxHeight = r.I32();
    fig.CoinsCollected = r.I32();
    fig.EnemiesHit = r.I32();
    fig.DamageTaken = r.I32();
    fig.FlightTime = r.I32();
    const std::uint32_t count = r.U32();
    // The count is limited before it is multiplied: at most 2,000,000 frames is 34,000,000 bytes,
    // which fits even a 32-bit size. The exact length match also means the resize below never
    // exceeds what the file really holds.
    if (count == 0 || count > kMaxFrames || size != kHeaderBytes + count * kFrameBytes + 4) {
        whyNot = "a damaged flight record (its length does not match its frames)";
        return std::nullopt;
    }
    // A matching checksum says only that the bytes are as they were written, so the values are
    // still checked. The last physics step may lag the clock by less than a second: with a clock
    // of 12.5, 11.6 passes and 11.5 does not.
    const bool startOk = (withAd == 0 || withAd == 1) && SaneStart(s) && std::isfinite(rec.startClock) &&
                         rec.startClock >= 0.0 && rec.startClock < 1.0e9 && std::isfinite(rec.startFixedClock) &&
                         rec.startFixedClock <= rec.startClock && rec.startFixedClock > rec.startClock - 1.0;
    if (!startOk) {
        whyNot = "a flight record with start values no flight has";
        return std::nullopt;
    }
    rec.frames.resize(count);
    for (FlightFrame& f : rec.frames) {
        f.step = r.F32();
        const std::uint8_t bits = r.U8();
        f.x = r.F32();
        f.y = r.F32();
        f.rotation = r.F32();
        // The mask leaves 0 to 3, and each of these is a Steer value.
        f.steer = static_cast<Steer>(bits & kSteerMask);
        f.flame = (bits & kFlameBit) != 0;
        f.rocketActive = (bits & kActiveBit) != 0;
        // A set bit among the upper four is refused, as are a step over a third of a second, a
        // position out of bounds and a rotation that is not finite. One bad frame rejects the
        // whole record.
        if ((bits & ~kKnownBits) != 0 || !SaneFrame(f)) {
            whyNot = "a flight record with a frame no flight has";
            return std::nullopt;
        }
    }
    return rec;
}
