#pragma once
// Walks the records of one serialization stream and rebuilds the data record at its root.
// Accepts what a .NET binary formatter writes for a class whose fields are int32 or bool
// arrays, whatever the library is called: libraries anywhere between records, class records
// with or without member types (also of the system library), member references or nulls as
// member values, arrays as single primitive arrays or as one-dimensional binary arrays, in
// any order. Everything else is refused.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/progression/NrbfByteReader.h"
#include "game/progression/NrbfRecord.h"

class NrbfParser {
public:
    static std::optional<NrbfRecord> Parse(std::span<const std::uint8_t> bytes);

private:
    struct ClassMember {
        std::string name;
        std::optional<NrbfElementType> declaredType;  // none when the class record has no types
        std::optional<std::int32_t> arrayId;          // none for a null member
    };
    struct ArrayObject {
        NrbfElementType elementType;
        std::vector<std::int32_t> values;
        bool referenced = false;
    };

    explicit NrbfParser(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    bool ReadHeader();
    bool ReadRecordsUntilEnd();
    bool ReadLibrary();
    bool ReadClass(std::uint8_t recordType);
    bool ReadMemberNames();
    bool ReadMemberTypes();
    bool ReadLibraryReference();
    bool ReadMemberValues();
    bool ReadSinglePrimitiveArray();
    bool ReadBinaryArray();
    bool ReadElementType(NrbfElementType& out);
    bool ReadLength(std::size_t& out);
    bool ReadElements(std::int32_t objectId, NrbfElementType type, std::size_t length);
    bool ClaimObjectId(std::int32_t objectId);
    std::optional<NrbfRecord> BuildRecord();

    NrbfByteReader in_;
    std::int32_t rootId_ = 0;
    std::map<std::int32_t, std::string> libraries_;
    std::map<std::int32_t, ArrayObject> arrays_;
    std::vector<std::int32_t> objectIds_;
    bool haveClass_ = false;
    std::int32_t classId_ = 0;
    std::string className_;
    std::vector<ClassMember> members_;
};
