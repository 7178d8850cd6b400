#include "game/progression/NrbfParser.h"

#include <algorithm>

#include "game/progression/NrbfRecordType.h"
#include "game/progression/NrbfStream.h"

namespace {

bool IsElementType(std::uint8_t code) {
    return code == static_cast<std::uint8_t>(NrbfElementType::Boolean) ||
           code == static_cast<std::uint8_t>(NrbfElementType::Int32);
}

bool IsRecord(std::uint8_t code, NrbfRecordType type) { return code == static_cast<std::uint8_t>(type); }

}  // namespace

std::optional<NrbfRecord> NrbfParser::Parse(std::span<const std::uint8_t> bytes) {
    NrbfParser parser(bytes);
    if (!parser.ReadHeader() || !parser.ReadRecordsUntilEnd()) return std::nullopt;
    // The stream ends at its message end. Whatever follows is not looked at, as .NET's own
    // reader does not: a file with a stray byte at its end still holds the player's values.
    return parser.BuildRecord();
}

bool NrbfParser::ReadHeader() {
    std::uint8_t recordType = 0;
    std::int32_t headerId = 0;
    std::int32_t majorVersion = 0;
    std::int32_t minorVersion = 0;
    if (!in_.ReadByte(recordType) || !IsRecord(recordType, NrbfRecordType::SerializedStreamHeader)) return false;
    if (!in_.ReadInt32(rootId_) || !in_.ReadInt32(headerId)) return false;
    if (!in_.ReadInt32(majorVersion) || !in_.ReadInt32(minorVersion)) return false;
    // As .NET reads it: only a major version above its own (1) is refused; the minor version
    // and the header id are not looked at.
    return rootId_ != 0 && majorVersion <= 1;
}

bool NrbfParser::ReadRecordsUntilEnd() {
    for (;;) {
        std::uint8_t recordType = 0;
        if (!in_.ReadByte(recordType)) return false;
        switch (static_cast<NrbfRecordType>(recordType)) {
            case NrbfRecordType::MessageEnd: return true;
            case NrbfRecordType::BinaryLibrary:
                if (!ReadLibrary()) return false;
                break;
            case NrbfRecordType::SystemClassWithMembers:
            case NrbfRecordType::ClassWithMembers:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes:
                if (!ReadClass(recordType)) return false;
                break;
            case NrbfRecordType::ArraySinglePrimitive:
                if (!ReadSinglePrimitiveArray()) return false;
                break;
            case NrbfRecordType::BinaryArray:
                if (!ReadBinaryArray()) return false;
                break;
            default:
                // Strings, object arrays, a second class (by id), stray member values,
                // remoting calls or unknown codes: not a stream of one of our records.
                return false;
        }
    }
}

bool NrbfParser::ReadLibrary() {
    std::int32_t libraryId = 0;
    std::string name;
    if (!in_.ReadInt32(libraryId) || !in_.ReadString(name, kNrbfMaxNameBytes)) return false;
    if (libraryId == 0 || libraries_.contains(libraryId)) return false;
    libraries_.emplace(libraryId, std::move(name));
    return true;
}

bool NrbfParser::ReadClass(std::uint8_t recordType) {
    // The data record is the stream's only class object.
    if (haveClass_) return false;
    haveClass_ = true;
    if (!in_.ReadInt32(classId_) || !ClaimObjectId(classId_)) return false;
    if (!in_.ReadString(className_, kNrbfMaxNameBytes) || !ReadMemberNames()) return false;
    bool hasTypes = IsRecord(recordType, NrbfRecordType::ClassWithMembersAndTypes) ||
                    IsRecord(recordType, NrbfRecordType::SystemClassWithMembersAndTypes);
    bool hasLibrary = IsRecord(recordType, NrbfRecordType::ClassWithMembersAndTypes) ||
                      IsRecord(recordType, NrbfRecordType::ClassWithMembers);
    if (hasTypes && !ReadMemberTypes()) return false;
    if (hasLibrary && !ReadLibraryReference()) return false;
    return ReadMemberValues();
}

bool NrbfParser::ReadMemberNames() {
    std::int32_t memberCount = 0;
    if (!in_.ReadInt32(memberCount)) return false;
    if (memberCount < 0 || static_cast<std::size_t>(memberCount) > kNrbfMaxMembers) return false;
    for (std::int32_t i = 0; i < memberCount; ++i) {
        ClassMember member;
        if (!in_.ReadString(member.name, kNrbfMaxNameBytes)) return false;
        // Members are found by name, so a name may only occur once.
        auto sameName = [&](const ClassMember& earlier) { return earlier.name == member.name; };
        if (std::any_of(members_.begin(), members_.end(), sameName)) return false;
        members_.push_back(std::move(member));
    }
    return true;
}

bool NrbfParser::ReadMemberTypes() {
    // All binary type codes come first, then the extra type information of each member.
    for (std::size_t i = 0; i < members_.size(); ++i) {
        std::uint8_t binaryType = 0;
        if (!in_.ReadByte(binaryType)) return false;
        if (binaryType != static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) return false;
    }
    for (ClassMember& member : members_) {
        NrbfElementType elementType{};
        if (!ReadElementType(elementType)) return false;
        member.declaredType = elementType;
    }
    return true;
}

bool NrbfParser::ReadLibraryReference() {
    // The library has to be named before the class that lives in it.
    std::int32_t libraryId = 0;
    return in_.ReadInt32(libraryId) && libraries_.contains(libraryId);
}

bool NrbfParser::ReadMemberValues() {
    std::size_t next = 0;
    while (next < members_.size()) {
        std::uint8_t recordType = 0;
        if (!in_.ReadByte(recordType)) return false;
        std::size_t nulls = 0;
        switch (static_cast<NrbfRecordType>(recordType)) {
            case NrbfRecordType::MemberReference: {
                std::int32_t idRef = 0;
                if (!in_.ReadInt32(idRef) || idRef == 0) return false;
                members_[next++].arrayId = idRef;
                continue;
            }
            case NrbfRecordType::ObjectNull: nulls = 1; break;
            case NrbfRecordType::ObjectNullMultiple256: {
                std::uint8_t count = 0;
                if (!in_.ReadByte(count)) return false;
                nulls = count;
                break;
            }
            case NrbfRecordType::ObjectNullMultiple: {
                std::int32_t count = 0;
                if (!in_.ReadInt32(count) || count < 0) return false;
                nulls = static_cast<std::size_t>(count);
                break;
            }
            default:
                // Inline primitives, strings or objects: not an array member.
                return false;
        }
        if (nulls == 0 || nulls > members_.size() - next) return false;
        for (std::size_t i = 0; i < nulls; ++i) {
            // Without member types a null member's element type is unknown.
            if (!members_[next].declaredType) return false;
            members_[next++].arrayId.reset();
        }
    }
    return true;
}

bool NrbfParser::ReadSinglePrimitiveArray() {
    std::int32_t objectId = 0;
    std::size_t length = 0;
    NrbfElementType elementType{};
    if (!in_.ReadInt32(objectId) || !ReadLength(length) || !ReadElementType(elementType)) return false;
    return ReadElements(objectId, elementType, length);
}

bool NrbfParser::ReadBinaryArray() {
    // Only the plain one-dimensional, zero-based shape of a primitive array is taken.
    std::int32_t objectId = 0;
    std::uint8_t arrayType = 0;
    std::int32_t rank = 0;
    std::size_t length = 0;
    std::uint8_t binaryType = 0;
    NrbfElementType elementType{};
    if (!in_.ReadInt32(objectId) || !in_.ReadByte(arrayType) || !in_.ReadInt32(rank)) return false;
    if (arrayType != static_cast<std::uint8_t>(NrbfBinaryArrayType::Single) || rank != 1) return false;
    if (!ReadLength(length) || !in_.ReadByte(binaryType)) return false;
    if (binaryType != static_cast<std::uint8_t>(NrbfBinaryType::Primitive)) return false;
    if (!ReadElementType(elementType)) return false;
    return ReadElements(objectId, elementType, length);
}

bool NrbfParser::ReadElementType(NrbfElementType& out) {
    std::uint8_t code = 0;
    if (!in_.ReadByte(code) || !IsElementType(code)) return false;
    out = static_cast<NrbfElementType>(code);
    return true;
}

bool NrbfParser::ReadLength(std::size_t& out) {
    std::int32_t length = 0;
    if (!in_.ReadInt32(length)) return false;
    if (length < 0 || static_cast<std::size_t>(length) > kNrbfMaxArrayLength) return false;
    out = static_cast<std::size_t>(length);
    return true;
}

bool NrbfParser::ReadElements(std::int32_t objectId, NrbfElementType type, std::size_t length) {
    if (arrays_.size() >= kNrbfMaxMembers || !ClaimObjectId(objectId)) return false;
    // Check the whole array fits before allocating anything for it.
    std::size_t elementBytes = type == NrbfElementType::Int32 ? 4 : 1;
    if (length > in_.Remaining() / elementBytes) return false;
    ArrayObject array{type, {}, false};
    array.values.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        if (type == NrbfElementType::Int32) {
            std::int32_t value = 0;
            if (!in_.ReadInt32(value)) return false;
            array.values.push_back(value);
        } else {
            // Any byte but 0 is true, as .NET reads a boolean.
            std::uint8_t flag = 0;
            if (!in_.ReadByte(flag)) return false;
            array.values.push_back(flag != 0 ? 1 : 0);
        }
    }
    arrays_.emplace(objectId, std::move(array));
    return true;
}

bool NrbfParser::ClaimObjectId(std::int32_t objectId) {
    if (objectId == 0) return false;
    if (std::find(objectIds_.begin(), objectIds_.end(), objectId) != objectIds_.end()) return false;
    objectIds_.push_back(objectId);
    return true;
}

std::optional<NrbfRecord> NrbfParser::BuildRecord() {
    if (!haveClass_ || classId_ != rootId_) return std::nullopt;
    NrbfRecord record;
    record.className = className_;
    for (const ClassMember& member : members_) {
        NrbfMember out;
        out.name = member.name;
        if (member.arrayId) {
            auto found = arrays_.find(*member.arrayId);
            if (found == arrays_.end()) return std::nullopt;
            ArrayObject& array = found->second;
            if (member.declaredType && *member.declaredType != array.elementType) return std::nullopt;
            array.referenced = true;
            out.elementType = array.elementType;
            out.values = array.values;
        } else {
            out.elementType = *member.declaredType;
        }
        record.members.push_back(std::move(out));
    }
    // An array that no member refers to belongs to nothing we know.
    for (const auto& [id, array] : arrays_) {
        if (!array.referenced) return std::nullopt;
    }
    return record;
}
