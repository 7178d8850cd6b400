#pragma once
// A saved data record as a .NET binary serialization stream (MS-NRBF): the header, the
// library that holds the class, the class record with its member names and types, one
// member reference per member, one primitive array per member, and the message end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/progression/NrbfRecord.h"

// The library name every file we write carries. The reader takes the record from the class
// name and the members alone, so files whose library has another name read just as well.
inline constexpr std::string_view kNrbfLibraryName = "Skyward, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Bounds for what a stream may hold. Our records have at most six members of at most a dozen
// elements; these caps only keep a damaged or hostile file from costing much memory or time.
inline constexpr std::size_t kNrbfMaxMembers = 256;
inline constexpr std::size_t kNrbfMaxArrayLength = 65536;
inline constexpr std::size_t kNrbfMaxNameBytes = 1024;

// The stream for this record: class record id 1, library id 2, arrays 3, 4, ... in member
// order; a member without an array is written as a null reference and takes no id. Boolean
// elements are written as 1 for any non-zero value.
std::vector<std::uint8_t> WriteNrbf(const NrbfRecord& record);

// The record held by a stream, or nothing when the bytes do not start with one well-formed
// stream whose root is a class whose members are all int32 or bool arrays. Never reads
// outside `bytes`; bytes after the message end are ignored, as .NET ignores them.
std::optional<NrbfRecord> ReadNrbf(std::span<const std::uint8_t> bytes);
