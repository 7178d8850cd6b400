// Streams that our writer never makes but that .NET's own reader (BinaryFormatter) takes with
// every value: a player whose file has a stray byte at its end, or another version number in its
// header, still has the progress it saved. Every row was read with Mono's BinaryFormatter (the
// .NET reader Debian ships), and the values expected here are the ones it gave. The refusals at
// the end are streams that it refuses too.
#include <gtest/gtest.h>

#include "game/progression/NrbfStream.h"
#include "tests/unit/progression/NrbfTestStreams.h"

namespace {

using namespace nrbf_test;

std::vector<std::uint8_t> PlayerFile() { return WriteNrbf(PlayerRecord()); }

// The player file with its header's fields replaced (root id, header id, major, minor).
std::vector<std::uint8_t> WithHeader(std::int32_t rootId, std::int32_t headerId, std::int32_t major,
                                     std::int32_t minor) {
    std::vector<std::uint8_t> bytes = PlayerFile();
    std::vector<std::uint8_t> header =
        StreamBytes().Byte(0x00).Int32(rootId).Int32(headerId).Int32(major).Int32(minor).bytes;
    std::copy(header.begin(), header.end(), bytes.begin());
    return bytes;
}

std::vector<std::uint8_t> Followed(std::vector<std::uint8_t> bytes, const std::vector<std::uint8_t>& tail) {
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

std::vector<std::uint8_t> WithoutLastByte(std::vector<std::uint8_t> bytes) {
    bytes.pop_back();
    return bytes;
}

// The options file with one flag byte replaced.
std::vector<std::uint8_t> OptionsWithFlag(std::size_t index, std::uint8_t value) {
    std::vector<std::uint8_t> bytes = WriteNrbf(OptionsRecord());
    bytes[bytes.size() - 1 - 4 + index] = value;  // the four flags sit just before the message end
    return bytes;
}

struct ReadCase {
    const char* what;
    std::vector<std::uint8_t> stream;
    NrbfRecord expected;
};

std::vector<ReadCase> AcceptedCases() {
    const NrbfRecord player = PlayerRecord();
    const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    auto options = [](std::vector<std::int32_t> flags) {
        return NrbfRecord{"SLM_Options+OptionsData", {BoolMember("stats", std::move(flags))}};
    };
    // clang-format off
    return {
        // After the message end .NET stops reading.
        {"one zero byte after the end", Followed(PlayerFile(), {0}), player},
        {"a message end after the end", Followed(PlayerFile(), {0x0B}), player},
        {"text after the end", Followed(PlayerFile(), text), player},
        {"a second whole stream after the end", Followed(PlayerFile(), WriteNrbf(RecordsRecord())), player},
        // Only a major version above 1 is refused; the minor version and the header id are not read.
        {"minor version 1", WithHeader(1, -1, 1, 1), player},
        {"minor version 2^31-1", WithHeader(1, -1, 1, 0x7FFFFFFF), player},
        {"minor version -7", WithHeader(1, -1, 1, -7), player},
        {"major version 0", WithHeader(1, -1, 0, 0), player},
        {"major and minor version -1", WithHeader(1, -1, -1, -1), player},
        {"major version -2^31", WithHeader(1, -1, -2147483647 - 1, 0), player},
        {"header id 0", WithHeader(1, 0, 1, 0), player},
        {"header id 5", WithHeader(1, 5, 1, 0), player},
        // Any byte but 0 is true.
        {"a flag byte of 2", OptionsWithFlag(3, 2), options({1, 0, 1, 1})},
        {"a flag byte of 0x80", OptionsWithFlag(1, 0x80), options({1, 1, 1, 0})},
        {"a flag byte of 0xFF", OptionsWithFlag(0, 0xFF), options({1, 0, 1, 0})},
    };
    // clang-format on
}

TEST(NrbfDotNetReads, StreamsThatDotNetReadsGiveItsValues) {
    for (const ReadCase& testCase : AcceptedCases()) {
        SCOPED_TRACE(testCase.what);
        std::optional<NrbfRecord> read = ReadNrbf(testCase.stream);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, testCase.expected);
    }
}

TEST(NrbfDotNetReads, StreamsThatDotNetRefusesStayRefused) {
    const struct {
        const char* what;
        std::vector<std::uint8_t> stream;
    } cases[] = {
        {"major version 2", WithHeader(1, -1, 2, 0)},
        {"major version 2 with minor -1", WithHeader(1, -1, 2, -1)},
        {"major version 3, minor 3", WithHeader(1, -1, 3, 3)},
        {"root id 0", WithHeader(0, -1, 1, 0)},
        {"root id -1", WithHeader(-1, -1, 1, 0)},
        {"the root is the library", WithHeader(2, -1, 1, 0)},
        {"the root is the array", WithHeader(3, -1, 1, 0)},
        {"the root is nothing", WithHeader(9, -1, 1, 0)},
        {"the message end cut off", WithoutLastByte(PlayerFile())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ReadNrbf(c.stream).has_value());
    }
}

}  // namespace
