#pragma once
// Type codes of the binary serialization stream that the save files use.
#include <cstdint>

enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0x00,
    ClassWithId = 0x01,
    SystemClassWithMembers = 0x02,
    ClassWithMembers = 0x03,
    SystemClassWithMembersAndTypes = 0x04,
    ClassWithMembersAndTypes = 0x05,
    BinaryObjectString = 0x06,
    BinaryArray = 0x07,
    MemberPrimitiveTyped = 0x08,
    MemberReference = 0x09,
    ObjectNull = 0x0A,
    MessageEnd = 0x0B,
    BinaryLibrary = 0x0C,
    ObjectNullMultiple256 = 0x0D,
    ObjectNullMultiple = 0x0E,
    ArraySinglePrimitive = 0x0F,
};

// How a class record describes a member's type.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    PrimitiveArray = 7,
};

// The shape of a BinaryArray record.
enum class NrbfBinaryArrayType : std::uint8_t {
    Single = 0,
};
