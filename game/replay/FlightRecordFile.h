#pragma once
// The best flight's record, "best-flight.rec" beside the saves. Written like every save: the
// whole file replaced at once. One that is there but does not read as a record is moved aside
// to "best-flight.rec.unreadable-N" and never written over; if it cannot be moved, no record is
// saved over it this session.
#include <optional>
#include <string>
#include <string_view>

#include "game/replay/FlightRecord.h"

class FlightRecordFile {
public:
    static constexpr std::string_view kFileName = "best-flight.rec";
    static constexpr std::size_t kMaxFileBytes =
        FlightRecord::kHeaderBytes + 4 + FlightRecord::kMaxFrames * FlightRecord::kFrameBytes;

    static std::string Path();
    // The kept best flight, read once and then remembered; nothing when there is none or it
    // could not be read (then it is moved aside).
    static const FlightRecord* Best();
    // Keeps `record` as the best flight when it flew higher than the kept one (or none is kept).
    static bool OfferFlight(const FlightRecord& record);
    // The reset of all progress: the best flight goes too.
    static void Remove();
    // Forgets what was read (tests, a restart of the driver).
    static void Reset();

    // Any record file, for `skyward --replay FILE`; nothing, with `whyNot`, when it is not one.
    static std::optional<FlightRecord> ReadFile(const std::string& path, std::string& whyNot);

private:
    static void Load();
    static inline bool loaded_ = false;
    static inline bool writable_ = true;
    static inline std::optional<FlightRecord> best_;
};
