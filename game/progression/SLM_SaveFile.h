#pragma once
// What the save managers share: where a save file lives, writing a data record over it in one
// atomic step, and reading one back only when it really is the record that file should hold.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/NrbfRecord.h"

class SLM_SaveFile {
public:
    // Our files are a few hundred bytes; anything far larger is not one of them.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // The data folder followed directly by the name ("/player.sav").
    static std::string PathOf(std::string_view fileName);
    static bool Exists(std::string_view fileName);
    // Replaces the file whole; a failed write leaves the old file and goes to the log only.
    static void Write(std::string_view fileName, const NrbfRecord& record);
    // The file's record when it reads as a stream whose root object is of that class;
    // nothing for a missing, oversized, garbled or foreign file.
    static std::optional<NrbfRecord> Read(std::string_view fileName, std::string_view className);
    // The elements of a member that is an array of that type with at least minLength elements.
    static const std::vector<std::int32_t>* ArrayMember(const NrbfRecord& record, std::string_view memberName,
                                                        NrbfElementType elementType, std::size_t minLength);
};
