#pragma once
// Bounds-checked little-endian reads over a byte span. Every read either succeeds whole or
// fails and leaves the position where it was; nothing is ever read past the end.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class NrbfByteReader {
public:
    explicit NrbfByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool ReadByte(std::uint8_t& out);
    bool ReadInt32(std::int32_t& out);
    // A length-prefixed UTF-8 string: a 7-bit variable-length byte count (at most five bytes,
    // below 2^31) and the bytes. Fails on a count above maxBytes or on invalid UTF-8.
    bool ReadString(std::string& out, std::size_t maxBytes);

    std::size_t Remaining() const { return bytes_.size() - position_; }

private:
    bool ReadStringLength(std::size_t& out);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};
