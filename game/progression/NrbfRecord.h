#pragma once
// One saved data record as the save files hold it: a class name and its fields in
// declaration order, each field an array of int32 or of bool (or no array at all).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Element types a saved array can have; the values are the stream's primitive type codes.
enum class NrbfElementType : std::uint8_t {
    Boolean = 1,
    Int32 = 8,
};

struct NrbfMember {
    std::string name;
    NrbfElementType elementType = NrbfElementType::Int32;
    // The array's elements; a boolean array holds 0 or 1 per element. No value means the
    // field held no array when it was written.
    std::optional<std::vector<std::int32_t>> values;

    bool operator==(const NrbfMember&) const = default;
};

struct NrbfRecord {
    std::string className;
    std::vector<NrbfMember> members;

    // The member of that name, or nullptr.
    const NrbfMember* FindMember(std::string_view memberName) const {
        for (const NrbfMember& member : members) {
            if (member.name == memberName) return &member;
        }
        return nullptr;
    }

    bool operator==(const NrbfRecord&) const = default;
};
