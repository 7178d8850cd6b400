/*
 * Reads bytes, integers and length-prefixed strings from a buffer, each read starting where the
 * last successful one ended. A failed read leaves both the position and the caller's output
 * unchanged.
 */
#include "game/progression/NrbfByteReader.h"

#include <string_view>

#include "game/progression/Utf8.h"

bool NrbfByteReader::ReadByte(std::uint8_t& out) {
    if (Remaining() < 1) return false;
    out = bytes_[position_++];
    return true;
}

bool NrbfByteReader::ReadInt32(std::int32_t& out) {
    if (Remaining() < 4) return false;
    std::uint32_t value = 0;
    // The lowest byte is stored first, so the loop runs from the last byte back: 2C 01 00 00 gives
    // 300.
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[position_ + static_cast<std::size_t>(i)];
    position_ += 4;
    // Two's complement reinterpretation, well defined since C++20.
    out = static_cast<std::int32_t>(value);
    return true;
}

bool NrbfByteReader::ReadStringLength(std::size_t& out) {
    std::size_t start = position_;
    std::uint32_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        std::uint8_t part = 0;
        if (!ReadByte(part)) break;
        // The fifth byte may only carry the top bits of a 31-bit count.
        if (shift == 28 && part > 0x07) break;
        // Each byte adds seven bits, lowest group first, and its top bit says another follows: AC
        // 02 gives 44 + 256 = 300.
        length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
        if ((part & 0x80) == 0) {
            out = length;
            return true;
        }
    }
    position_ = start;
    return false;
}

bool NrbfByteReader::ReadString(std::string& out, std::size_t maxBytes) {
    std::size_t start = position_;
    std::size_t length = 0;
    if (!ReadStringLength(length)) return false;
    // Checked before the view is made, so it cannot reach past the buffer.
    if (length > maxBytes || length > Remaining()) {
        position_ = start;
        return false;
    }
    std::string_view text(reinterpret_cast<const char*>(bytes_.data() + position_), length);
    if (!IsValidUtf8(text)) {
        position_ = start;
        return false;
    }
    out.assign(text);
    position_ += length;
    return true;
}
