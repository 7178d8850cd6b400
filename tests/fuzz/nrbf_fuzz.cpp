// Feeds arbitrary bytes to the save-file reader. It must never crash or read out of bounds,
// and whatever it accepts must write back as a stream that reads as the very same record.
#include "game/progression/NrbfStream.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<NrbfRecord> record = ReadNrbf(std::span<const std::uint8_t>(data, size));
    if (!record) return 0;
    std::vector<std::uint8_t> written = WriteNrbf(*record);
    std::optional<NrbfRecord> again = ReadNrbf(written);
    if (!again || *again != *record) std::abort();
    // The writer depends on the record alone.
    if (WriteNrbf(*again) != written) std::abort();
    return 0;
}
