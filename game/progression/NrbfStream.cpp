/*
 * Turns a record into one byte stream and leaves decoding to the parser. The writer appends to a
 * single buffer in fixed order: header, library, class description, one reference or null per
 * member, the arrays those references name, and the end marker. References go out before their
 * arrays, so two passes over the members have to hand out the same ids.
 */
#include "game/progression/NrbfStream.h"

#include "game/progression/NrbfParser.h"
#include "game/progression/NrbfRecordType.h"

namespace {

constexpr std::int32_t kClassObjectId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFirstArrayId = 3;

class ByteWriter {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value) {
        // Shifting unsigned bits keeps negative values well defined; the low byte goes first, so
        // 258 is written as 02 01 00 00.
        auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    // The length goes out seven bits at a time, lowest first, with the high bit set on every byte
    // but the last: 200 becomes C8 01. The loop tests at its end so that an empty text still
    // writes its one zero byte.
    void String(std::string_view text) {
        std::size_t length = text.size();
        do {
            auto part = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            Byte(length != 0 ? static_cast<std::uint8_t>(part | 0x80) : part);
        } while (length != 0);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::vector<std::uint8_t> WriteNrbf(const NrbfRecord& record) {
    ByteWriter out;
    out.Record(NrbfRecordType::SerializedStreamHeader);
    out.Int32(kClassObjectId);  // root object
    out.Int32(-1);              // no headers
    out.Int32(1);               // major version
    out.Int32(0);               // minor version

    out.Record(NrbfRecordType::BinaryLibrary);
    out.Int32(kLibraryId);
    out.String(kNrbfLibraryName);

    out.Record(NrbfRecordType::ClassWithMembersAndTypes);
    out.Int32(kClassObjectId);
    out.String(record.className);
    out.Int32(static_cast<std::int32_t>(record.members.size()));
    for (const NrbfMember& member : record.members) out.String(member.name);
    for (std::size_t i = 0; i < record.members.size(); ++i) {
        out.Byte(static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray));
    }
    for (const NrbfMember& member : record.members) out.Byte(static_cast<std::uint8_t>(member.elementType));
    out.Int32(kLibraryId);

    std::int32_t nextArrayId = kFirstArrayId;
    for (const NrbfMember& member : record.members) {
        if (member.values) {
            out.Record(NrbfRecordType::MemberReference);
            out.Int32(nextArrayId++);
        } else {
            out.Record(NrbfRecordType::ObjectNull);
        }
    }

    // Counting starts again so that each array gets the id its reference carried. Both passes must
    // pass over null members alike: for array, null, array the ids are 3 and 4 each time.
    nextArrayId = kFirstArrayId;
    for (const NrbfMember& member : record.members) {
        if (!member.values) continue;
        out.Record(NrbfRecordType::ArraySinglePrimitive);
        out.Int32(nextArrayId++);
        out.Int32(static_cast<std::int32_t>(member.values->size()));
        out.Byte(static_cast<std::uint8_t>(member.elementType));
        for (std::int32_t value : *member.values) {
            if (member.elementType == NrbfElementType::Int32) {
                out.Int32(value);
            } else {
                out.Byte(value != 0 ? 1 : 0);
            }
        }
    }

    out.Record(NrbfRecordType::MessageEnd);
    return out.Take();
}

std::optional<NrbfRecord> ReadNrbf(std::span<const std::uint8_t> bytes) { return NrbfParser::Parse(bytes); }
