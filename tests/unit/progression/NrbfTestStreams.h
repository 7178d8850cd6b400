/*
 * Builds the records and byte streams that the save-stream tests compare against. The sample
 * records go through WriteNrbf in the tests, while LaidOutStream lays out the same record with
 * StreamBytes, so the two layouts can be checked against each other. StreamBytes appends whatever
 * it is told, in call order, and checks nothing, which is what lets tests build damaged streams.
 * The ids are therefore the caller's job: the header's root, the class's library and each
 * reference have to match by hand.
 */
#pragma once
// Shared by the save-stream tests: the records of the four save files with sample values, and
// a builder that lays out stream records byte by byte, for expected files and damaged ones.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/progression/NrbfRecord.h"

namespace nrbf_test {

// These codes go into the stream as they are, both as a member's element type and inside an array
// record. LaidOutStream writes the number of an NrbfElementType in the same place, so the enum has
// to use the same values.
constexpr std::uint8_t kBool = 1;
constexpr std::uint8_t kInt32 = 8;

class StreamBytes {
public:
    // Every other method ends up here or in Raw, and each returns the object itself so that calls
    // can be chained in stream order.
    StreamBytes& Byte(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    StreamBytes& Int32(std::int32_t value) {
        // Goes through an unsigned type so that negative numbers shift as plain bits. The lowest
        // byte comes first: 4321 gives E1 10 00 00 and -1 gives FF FF FF FF.
        auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }
    StreamBytes& Raw(std::string_view text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Length as a 7-bit variable-length count, then the bytes.
    StreamBytes& String(std::string_view text) {
        std::size_t length = text.size();
        while (length >= 0x80) {
            // The cast keeps the low seven bits with the top bit set, meaning more follow. A
            // length of 200 gives C8, then 200 >> 7 = 1 gives 01; lengths up to 127 skip the loop.
            Byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<std::uint8_t>(length));
        return Raw(text);
    }
    StreamBytes& Header(std::int32_t rootId = 1, std::int32_t major = 1, std::int32_t minor = 0) {
        // The header id is fixed at -1; root id and versions are parameters so that tests can
        // damage them.
        return Byte(0x00).Int32(rootId).Int32(-1).Int32(major).Int32(minor);
    }
    StreamBytes& Library(std::int32_t libraryId, std::string_view name) {
        return Byte(0x0C).Int32(libraryId).String(name);
    }
    // Object id, class name, member count and member names: the start of every class record.
    StreamBytes& ClassInfo(std::uint8_t recordType, std::int32_t objectId, std::string_view className,
                           const std::vector<std::string>& memberNames) {
        // What must follow depends on the record type: 0x05 needs member types and a library id,
        // 0x03 only the library id, 0x04 only the types and 0x02 neither.
        Byte(recordType).Int32(objectId).String(className).Int32(static_cast<std::int32_t>(memberNames.size()));
        for (const std::string& name : memberNames) String(name);
        return *this;
    }
    // A class record with member types whose members are all primitive arrays.
    StreamBytes& ClassWithTypes(std::int32_t objectId, std::string_view className,
                                const std::vector<std::pair<std::string, std::uint8_t>>& members,
                                std::int32_t libraryId) {
        std::vector<std::string> names;
        for (const auto& member : members) names.push_back(member.first);
        ClassInfo(0x05, objectId, className, names);
        // All the 7s come first, then all the element codes. An int and a bool member give 07 07
        // 08 01, not pairs.
        for (std::size_t i = 0; i < members.size(); ++i) Byte(7);
        for (const auto& member : members) Byte(member.second);
        return Int32(libraryId);
    }
    StreamBytes& Reference(std::int32_t idRef) { return Byte(0x09).Int32(idRef); }
    StreamBytes& Null() { return Byte(0x0A); }
    StreamBytes& IntArray(std::int32_t objectId, const std::vector<std::int32_t>& values) {
        Byte(0x0F).Int32(objectId).Int32(static_cast<std::int32_t>(values.size())).Byte(kInt32);
        for (std::int32_t value : values) Int32(value);
        return *this;
    }
    StreamBytes& BoolArray(std::int32_t objectId, const std::vector<std::int32_t>& values) {
        Byte(0x0F).Int32(objectId).Int32(static_cast<std::int32_t>(values.size())).Byte(kBool);
        // Writes the value's low byte unchanged, so callers pass 0 or 1.
        for (std::int32_t value : values) Byte(static_cast<std::uint8_t>(value));
        return *this;
    }
    StreamBytes& End() { return Byte(0x0B); }

    std::vector<std::uint8_t> bytes;
};

// An empty vector makes an empty array, which differs from a null member, whose values are
// std::nullopt.
inline NrbfMember IntMember(std::string name, std::vector<std::int32_t> values) {
    return NrbfMember{std::move(name), NrbfElementType::Int32, std::move(values)};
}

inline NrbfMember BoolMember(std::string name, std::vector<std::int32_t> values) {
    return NrbfMember{std::move(name), NrbfElementType::Boolean, std::move(values)};
}

// NrbfGoldenTest spells out these values as bytes and player.sav in the fuzz corpus holds them, so
// a change here needs both updated.
inline NrbfRecord PlayerRecord() {
    return {"SLM_Player+PlayerData", {IntMember("stats", {4321, 20, 3, 1, 7, 12, 5, 9, 10, 2, 6})}};
}

inline NrbfRecord RecordsRecord() {
    // Covers both ends of the 32-bit range. The smallest is written as a subtraction because
    // 2147483648 does not fit an int.
    return {"SLM_Records+RecordsData", {IntMember("stats", {-7, 312, 45, 2147483647, -2147483647 - 1, 0})}};
}

inline NrbfRecord AchievementsRecord() {
    // Six arrays of 9, 7, 6, 6, 5 and 5 flags. The member names are part of the file's bytes, so
    // their spelling matters.
    return {"SLM_Achievements+AchievementsData",
            {BoolMember("statsHeight", {1, 1, 0, 1, 0, 0, 0, 0, 1}), BoolMember("statsAlive", {1, 0, 0, 0, 0, 0, 1}),
             BoolMember("statsDestroy", {0, 0, 0, 0, 0, 0}), BoolMember("statsDmgReceive", {1, 1, 1, 1, 1, 1}),
             BoolMember("statsDmgRepair", {0, 1, 0, 1, 0}), BoolMember("statsCollectedBonnuses", {1, 0, 0, 0, 1})}};
}

inline NrbfRecord OptionsRecord() { return {"SLM_Options+OptionsData", {BoolMember("stats", {1, 0, 1, 0})}}; }

inline std::vector<NrbfRecord> FileRecords() {
    // NrbfGoldenTest matches its sizes to this order by index.
    return {PlayerRecord(), RecordsRecord(), AchievementsRecord(), OptionsRecord()};
}

// The stream laid out record by record as the save files hold it, with the given library name.
inline std::vector<std::uint8_t> LaidOutStream(const NrbfRecord& record, std::string_view libraryName) {
    StreamBytes out;
    out.Header().Library(2, libraryName);
    std::vector<std::pair<std::string, std::uint8_t>> members;
    for (const NrbfMember& member : record.members) {
        members.emplace_back(member.name, static_cast<std::uint8_t>(member.elementType));
    }
    out.ClassWithTypes(1, record.className, members, 2);
    // All references come before the first array, and ids count up from 3 because 1 is the class
    // and 2 the library.
    for (std::size_t i = 0; i < record.members.size(); ++i) out.Reference(static_cast<std::int32_t>(3 + i));
    for (std::size_t i = 0; i < record.members.size(); ++i) {
        const NrbfMember& member = record.members[i];
        auto id = static_cast<std::int32_t>(3 + i);
        if (member.elementType == NrbfElementType::Int32) {
            // Every member must have values here; dereferencing a null member's empty optional is
            // undefined.
            out.IntArray(id, *member.values);
        } else {
            out.BoolArray(id, *member.values);
        }
    }
    out.End();
    return out.bytes;
}

}  // namespace nrbf_test
