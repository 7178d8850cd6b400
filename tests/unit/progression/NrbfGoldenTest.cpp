// The exact bytes of the four save files, and records surviving a write and a read.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "game/progression/NrbfStream.h"
#include "tests/unit/progression/NrbfTestStreams.h"

namespace {

using namespace nrbf_test;

// Takes ints because a brace list of unsigned bytes would reject the computed and mixed literals
// used here less readably; the cast keeps only the low 8 bits, so 0xE1 becomes the single byte E1.
std::vector<std::uint8_t> Hex(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (int value : values) bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

// The bytes of the text with no length prefix and no terminating zero. A caller that lays out a
// stream has to put the length byte in front itself, as the 21 before the player class name does.
std::vector<std::uint8_t> Text(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// 17 bytes: the record type 0, then four little-endian 32-bit numbers, which are root id 1, header
// id -1, major version 1 and minor version 0. The root id has to match the object id 1 of the
// class record that follows.
const std::vector<std::uint8_t> kHeader = Hex({0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0});
// The 62 is the length of the library name, written by hand as one byte. A name of another length
// needs a new number here, and one longer than 127 bytes needs a two-byte prefix.
const std::vector<std::uint8_t> kLibrary = Join({Hex({0x0C, 2, 0, 0, 0, 62}), Text(kNrbfLibraryName)});
// One type byte, four id bytes, one length byte and the 62 name bytes: 1 + 4 + 1 + 62 = 68.
constexpr std::size_t kLibraryRecordSize = 68;

// Spelled out by hand rather than built with StreamBytes, so a mistake shared by the writer and
// that builder still shows. The first value, 4321, is 0x10E1 and so appears as E1 10 00 00. The
// array's id 3 is the one the member reference before it names.
TEST(NrbfGolden, PlayerFileByteForByte) {
    // clang-format off
    std::vector<std::uint8_t> expected = Join({
        kHeader, kLibrary,
        Hex({0x05, 1, 0, 0, 0, 21}), Text("SLM_Player+PlayerData"), Hex({1, 0, 0, 0, 5}), Text("stats"),
        Hex({0x07, 0x08, 2, 0, 0, 0}),
        Hex({0x09, 3, 0, 0, 0}),
        Hex({0x0F, 3, 0, 0, 0, 11, 0, 0, 0, 0x08}),
        Hex({0xE1, 0x10, 0, 0, 20, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 12, 0, 0, 0,
             5, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0, 0, 2, 0, 0, 0, 6, 0, 0, 0}),
        Hex({0x0B}),
    });
    // clang-format on
    EXPECT_EQ(WriteNrbf(PlayerRecord()), expected);
}

// Flags take one byte each where the player's values take four, so the array's length of 4 is
// followed by just four bytes. The type code 0x01 appears twice, once for the member and once in
// the array record, and the two must agree.
TEST(NrbfGolden, OptionsFileByteForByte) {
    // clang-format off
    std::vector<std::uint8_t> expected = Join({
        kHeader, kLibrary,
        Hex({0x05, 1, 0, 0, 0, 23}), Text("SLM_Options+OptionsData"), Hex({1, 0, 0, 0, 5}), Text("stats"),
        Hex({0x07, 0x01, 2, 0, 0, 0}),
        Hex({0x09, 3, 0, 0, 0}),
        Hex({0x0F, 3, 0, 0, 0, 4, 0, 0, 0, 0x01, 1, 0, 1, 0}),
        Hex({0x0B}),
    });
    // clang-format on
    EXPECT_EQ(WriteNrbf(OptionsRecord()), expected);
}

// The sizes are matched by index to the order of FileRecords: player, records, achievements,
// options. The player file, for example, is 17 header bytes, 43 for the class, 5 for the
// reference, 54 for the array and 1 for the end, which makes 120, or 188 with the library record.
TEST(NrbfGolden, EveryFileKindHasItsLayoutAndSize) {
    // Sizes of the streams without their library record.
    const std::size_t sizesWithoutLibrary[] = {120, 102, 295, 82};
    std::vector<NrbfRecord> records = FileRecords();
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].className);
        std::vector<std::uint8_t> written = WriteNrbf(records[i]);
        EXPECT_EQ(written, LaidOutStream(records[i], kNrbfLibraryName));
        EXPECT_EQ(written.size(), sizesWithoutLibrary[i] + kLibraryRecordSize);
    }
}

TEST(NrbfRoundTrip, FileRecordsReadBackUnchanged) {
    for (const NrbfRecord& record : FileRecords()) {
        SCOPED_TRACE(record.className);
        std::optional<NrbfRecord> read = ReadNrbf(WriteNrbf(record));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, record);
    }
}

// Two of the shapes sit exactly on the reader's caps for members and array length;
// NrbfMalformedTest goes one past each. An empty array and a null member must also stay distinct,
// because the comparison covers the optional values.
TEST(NrbfRoundTrip, UnusualShapesReadBackUnchanged) {
    // 300 is written as AC 02: the low seven bits, 0x2C, with the continuation bit set, then 300
    // >> 7 = 2.
    std::string longName(300, 'n');  // needs a two-byte length prefix
    NrbfRecord manyMembers{"Many", {}};
    for (std::size_t i = 0; i < kNrbfMaxMembers; ++i)
        manyMembers.members.push_back(IntMember("m" + std::to_string(i), {int(i)}));
    std::vector<std::int32_t> longest(kNrbfMaxArrayLength, -1);
    // clang-format off
    const NrbfRecord shapes[] = {
        {"NoMembers", {}},
        {"EmptyArrays", {IntMember("ints", {}), BoolMember("flags", {})}},
        {"NullMember", {IntMember("first", {1}), {"missing", NrbfElementType::Boolean, std::nullopt}, IntMember("last", {2})}},
        {longName, {IntMember(longName + "x", {7})}},
        {"Ünïcødé+Dätä", {BoolMember("flägs", {1})}},
        manyMembers,
        {"Longest", {IntMember("values", longest)}},
    };
    // clang-format on
    for (const NrbfRecord& record : shapes) {
        // Cut to 20 characters so that the 300-byte class name does not flood a failure message.
        SCOPED_TRACE(record.className.substr(0, 20));
        std::optional<NrbfRecord> read = ReadNrbf(WriteNrbf(record));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, record);
    }
}

// Such a record does not come back equal to itself: 5 and -1 both return as 1. Code that compares
// a record with its reread copy must therefore hold flags as 0 or 1.
TEST(NrbfRoundTrip, BooleansAreWrittenAsZeroOrOne) {
    std::optional<NrbfRecord> read = ReadNrbf(WriteNrbf({"Flags", {BoolMember("stats", {0, 5, -1, 1})}}));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->members[0].values, (std::vector<std::int32_t>{0, 1, 1, 1}));
}

TEST(NrbfGolden, FuzzSeedsAreTheFilesWeWrite) {
    // The fuzzer starts from these files; they must stay what the game writes and reads.
    const std::pair<const char*, NrbfRecord> seeds[] = {{"player.sav", PlayerRecord()},
                                                        {"records.sav", RecordsRecord()},
                                                        {"achievements.sav", AchievementsRecord()},
                                                        {"options.sav", OptionsRecord()}};
    for (const auto& [name, record] : seeds) {
        SCOPED_TRACE(name);
        // Binary mode keeps the stream from translating line endings, which would change the bytes
        // on some platforms.
        std::ifstream in(std::string(SKYWARD_TEST_DATA_DIR) + "/fuzz/corpus/" + name, std::ios::binary);
        ASSERT_TRUE(in.good());
        std::vector<std::uint8_t> seed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(seed, WriteNrbf(record));
    }
    // These two are only required to read, since their layout is not the one WriteNrbf produces. A
    // file that cannot be opened gives an empty vector, which the reader refuses, so the check
    // fails then too.
    for (const char* name : {"other-writer-typeless.bin", "other-writer-nulls.bin"}) {
        std::ifstream in(std::string(SKYWARD_TEST_DATA_DIR) + "/fuzz/corpus/" + name, std::ios::binary);
        std::vector<std::uint8_t> seed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(ReadNrbf(seed).has_value()) << name;
    }
}

}  // namespace
