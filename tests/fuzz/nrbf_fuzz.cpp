// Feeds arbitrary bytes to the save-file reader. It must never crash or read out of bounds,
// and whatever it accepts must write back as a stream that reads as the very same record.
//
// Inputs whose first byte has its top bit set are edits instead of a stream: they pick one of
// the files the game writes and overwrite, insert or erase bytes of it. A stream has to be
// whole and consistent before the reader looks at its records, so random bytes rarely get far;
// edits of real files keep the fuzzer busy in the deep paths of streams that are nearly right.
#include <algorithm>
#include <cstdlib>
#include <span>

#include "game/progression/NrbfStream.h"
#include "tests/unit/progression/NrbfTestStreams.h"

namespace {

const std::vector<std::vector<std::uint8_t>>& GameFiles() {
    static const std::vector<std::vector<std::uint8_t>> files = [] {
        std::vector<std::vector<std::uint8_t>> out;
        for (const NrbfRecord& record : nrbf_test::FileRecords()) out.push_back(WriteNrbf(record));
        // Another writer's library name, so edits reach names of other lengths too.
        out.push_back(nrbf_test::LaidOutStream(nrbf_test::PlayerRecord(), "Assembly-CSharp"));
        return out;
    }();
    return files;
}

// [selector] [file] then edits of four bytes each: kind, position (two bytes), value.
std::vector<std::uint8_t> EditedFile(const std::uint8_t* data, std::size_t size) {
    const auto& files = GameFiles();
    std::vector<std::uint8_t> bytes = files[size > 1 ? data[1] % files.size() : 0];
    for (std::size_t at = 2; at + 4 <= size; at += 4) {
        const std::uint8_t kind = data[at] % 3;
        const std::size_t position = ((std::size_t(data[at + 1]) << 8) | data[at + 2]) % (bytes.size() + 1);
        const std::uint8_t value = data[at + 3];
        if (kind == 0 && position < bytes.size()) {
            bytes[position] = value;
        } else if (kind == 1) {
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(position), value);
        } else if (position < bytes.size()) {
            // Erases up to `value` bytes from the position on.
            std::size_t count = std::min<std::size_t>(value % 16 + 1, bytes.size() - position);
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(position),
                        bytes.begin() + static_cast<std::ptrdiff_t>(position + count));
        }
    }
    return bytes;
}

void CheckRead(std::span<const std::uint8_t> stream) {
    std::optional<NrbfRecord> record = ReadNrbf(stream);
    if (!record) return;
    std::vector<std::uint8_t> written = WriteNrbf(*record);
    std::optional<NrbfRecord> again = ReadNrbf(written);
    if (!again || *again != *record) std::abort();
    // The writer depends on the record alone.
    if (WriteNrbf(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && (data[0] & 0x80) != 0) {
        std::vector<std::uint8_t> edited = EditedFile(data, size);
        CheckRead(edited);
    } else {
        CheckRead(std::span<const std::uint8_t>(data, size));
    }
    return 0;
}
