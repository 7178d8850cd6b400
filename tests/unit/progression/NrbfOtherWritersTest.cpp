// Streams that another .NET writer could produce for the same classes: other library names and
// ids, another record order, class records without member types, binary arrays, null members.
#include <gtest/gtest.h>

#include "game/progression/NrbfStream.h"
#include "tests/unit/progression/NrbfTestStreams.h"

namespace {

using namespace nrbf_test;

struct WriterCase {
    const char* what;
    std::vector<std::uint8_t> stream;
    NrbfRecord expected;
};

std::vector<WriterCase> WriterCases() {
    std::vector<WriterCase> cases;
    const NrbfRecord player = PlayerRecord();
    const std::vector<std::int32_t>& stats = *player.members[0].values;

    cases.push_back({"the usual library name of a game assembly",
                     LaidOutStream(player, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"),
                     player});
    cases.push_back({"a library name longer than 127 bytes", LaidOutStream(player, std::string(200, 'L')), player});
    cases.push_back({"an empty library name", LaidOutStream(player, ""), player});

    // Other ids, two libraries, and the arrays in reverse order, one of them before the class.
    cases.push_back({"other ids and record order",
                     StreamBytes()
                         .Header(40)
                         .Library(9, "Other")
                         .BoolArray(-5, {1, 0})
                         .Library(11, "Game, Version=2.1.0.0")
                         .ClassWithTypes(40, "Data", {{"ints", kInt32}, {"flags", kBool}}, 11)
                         .Reference(77)
                         .Reference(-5)
                         .IntArray(77, {3, 4})
                         .End()
                         .bytes,
                     {"Data", {IntMember("ints", {3, 4}), BoolMember("flags", {1, 0})}}});

    // Without member types the element types come from the arrays.
    StreamBytes typeless;
    typeless.Header().Library(2, "Lib").ClassInfo(0x03, 1, "SLM_Player+PlayerData", {"stats"}).Int32(2).Reference(3);
    typeless.IntArray(3, stats).End();
    cases.push_back({"a class record without member types", typeless.bytes, player});

    StreamBytes system;
    system.Header().ClassInfo(0x04, 1, "SLM_Options+OptionsData", {"stats"}).Byte(7).Byte(kBool).Reference(3);
    system.BoolArray(3, {1, 0, 1, 0}).End();
    cases.push_back({"a class of the system library", system.bytes, OptionsRecord()});

    StreamBytes systemTypeless;
    systemTypeless.Header().ClassInfo(0x02, 1, "SLM_Options+OptionsData", {"stats"}).Reference(3);
    systemTypeless.BoolArray(3, {1, 0, 1, 0}).End();
    cases.push_back({"a system class without member types", systemTypeless.bytes, OptionsRecord()});

    // A binary array of one dimension in place of a single primitive array.
    StreamBytes binaryArray;
    binaryArray.Header().Library(2, "Lib").ClassWithTypes(1, "SLM_Player+PlayerData", {{"stats", kInt32}}, 2);
    binaryArray.Reference(3).Byte(0x07).Int32(3).Byte(0).Int32(1).Int32(static_cast<std::int32_t>(stats.size()));
    binaryArray.Byte(0).Byte(kInt32);
    for (std::int32_t value : stats) binaryArray.Int32(value);
    binaryArray.End();
    cases.push_back({"a one-dimensional binary array", binaryArray.bytes, player});

    // Fields that held no array, written as single and as grouped nulls.
    StreamBytes nulls;
    nulls.Header().Library(2, "Lib");
    nulls.ClassWithTypes(1, "Flags", {{"a", kBool}, {"b", kBool}, {"c", kInt32}, {"d", kBool}, {"e", kInt32}}, 2);
    nulls.Null().Byte(0x0D).Byte(2).Reference(3).Byte(0x0E).Int32(1);
    nulls.BoolArray(3, {1}).End();
    cases.push_back({"null members",
                     nulls.bytes,
                     {"Flags",
                      {{"a", NrbfElementType::Boolean, std::nullopt},
                       {"b", NrbfElementType::Boolean, std::nullopt},
                       {"c", NrbfElementType::Int32, std::nullopt},
                       BoolMember("d", {1}),
                       {"e", NrbfElementType::Int32, std::nullopt}}}});

    // Two fields holding the same array refer to it twice.
    cases.push_back({"one array shared by two members",
                     StreamBytes()
                         .Header()
                         .Library(2, "Lib")
                         .ClassWithTypes(1, "Shared", {{"a", kInt32}, {"b", kInt32}}, 2)
                         .Reference(3)
                         .Reference(3)
                         .IntArray(3, {8, 9})
                         .End()
                         .bytes,
                     {"Shared", {IntMember("a", {8, 9}), IntMember("b", {8, 9})}}});
    return cases;
}

TEST(NrbfOtherWriters, StreamsOfOtherWritersRead) {
    for (const WriterCase& testCase : WriterCases()) {
        SCOPED_TRACE(testCase.what);
        std::optional<NrbfRecord> read = ReadNrbf(testCase.stream);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, testCase.expected);
        // What we write back is our own layout of the same record.
        EXPECT_EQ(ReadNrbf(WriteNrbf(*read)), read);
    }
}

}  // namespace
